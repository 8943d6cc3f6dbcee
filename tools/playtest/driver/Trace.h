// The lines that tell what a run did. They are kept in a temporary file, so that a long run needs no more memory.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace velmaroth::playtest {

class Trace final {
 public:
  /// A place between two lines; 0 is the start.
  using Mark = long;

  /// Each line also goes to `echo` at once, unless that is null.
  explicit Trace(std::ostream* echo);

  void add(double seconds, std::string_view kind, std::string_view text);
  Mark getEnd() const { return _end; }
  /// The place after the first line from `from` on that contains the text.
  std::optional<Mark> find(std::string_view text, Mark from) const;
  std::string getText() const;

 private:
  std::ostream* _echo;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> _file;
  Mark _end = 0;
};

}  // namespace velmaroth::playtest
