// Reads the words of one line of a script. Whatever is absent or ill-formed is a `Failure`.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace velmaroth::playtest {

class Words final {
 public:
  /// Leaves out the comment. The text must outlive the reader.
  explicit Words(std::string_view line);

  bool atEnd() const { return _rest.empty(); }
  /// `what` names the word in the failure, as in "a target".
  std::string_view next(std::string_view what);
  /// All that is left, with its inner spaces.
  std::string rest(std::string_view what);
  void expectEnd() const;

 private:
  std::string_view _rest;
};

float toNumber(std::string_view word);
/// A whole number that is at least `least`.
int toCount(std::string_view word, int least = 0);
std::pair<std::string_view, std::string_view> splitAtComma(std::string_view word);

}  // namespace velmaroth::playtest
