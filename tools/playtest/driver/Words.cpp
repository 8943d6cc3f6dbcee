/*
 * Hands out the words of a script line from a view that shrinks from the front, and converts
 * single words to numbers. The view is trimmed again after each word, so it is empty exactly when
 * no word is left.
 */
#include "tools/playtest/driver/Words.h"

#include <charconv>
#include <cmath>

#include "tools/playtest/driver/Failure.h"

namespace velmaroth::playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

bool parse(std::string_view word, auto& number) {
  const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
  // The whole word must be used up: "12x" fails, and so does "1.5" when read as a whole number.
  return error == std::errc() && end == word.end();
}

}  // namespace

// Without a '#', find gives npos and the whole line is kept.
Words::Words(std::string_view line) : _rest(trimmed(line.substr(0, line.find('#')))) {}

std::string_view Words::next(std::string_view what) {
  if (atEnd()) throw Failure("%s is missing", what);
  const std::string_view word = _rest.substr(0, _rest.find_first_of(kBlanks));
  _rest = trimmed(_rest.substr(word.size()));
  return word;
}

std::string Words::rest(std::string_view what) {
  if (atEnd()) throw Failure("%s is missing", what);
  return std::string(std::exchange(_rest, {}));
}

void Words::expectEnd() const {
  if (!atEnd()) throw Failure("\"%s\" is too much", _rest);
}

float toNumber(std::string_view word) {
  float number = 0;
  // from_chars also accepts "inf" and "nan", so those are refused separately.
  if (!parse(word, number) || !std::isfinite(number)) throw Failure("\"%s\" is not a number", word);
  return number;
}

int toCount(std::string_view word, int least) {
  int count = 0;
  if (!parse(word, count) || count < least) throw Failure("\"%s\" is not a whole number from %d up", word, least);
  return count;
}

std::pair<std::string_view, std::string_view> splitAtComma(std::string_view word) {
  const auto comma = word.find(',');
  if (comma == std::string_view::npos) throw Failure("\"%s\" is not two numbers with a comma between them", word);
  // Only the first comma splits: "1,2,3" leaves "2,3" as the second part, which the number readers
  // then refuse.
  return {word.substr(0, comma), word.substr(comma + 1)};
}

}  // namespace velmaroth::playtest
