/*
 * Finds the values and bracketed groups of JSON-like text and swaps one of them for a repeated,
 * nested, stretched, borrowed or odd one. For pictures it recomputes the chunk sums, which any
 * change to a chunk upsets. Chance comes from the caller's generator alone, so the same text and
 * seed give the same result.
 */
#include "tools/fuzz/Mutation.h"

#include <array>
#include <cstdint>
#include <vector>

namespace velmaroth::fuzz {
namespace {

constexpr std::array kOddValues{"0",       "-1",      "1",    "0.5",        "1e-40",       "1e-7",     "65536",
                                "1000000", "-999999", "1e38", "2147483647", "99999999999", "nan",      "inf",
                                "[]",      "{}",      "null", "false",      "\"\"",        "[1e6,1e6]"};
constexpr unsigned kMostDoublings = 12;
constexpr std::size_t kLongestGrowth = 1U << 14U;

struct Span {
  std::size_t start;
  std::size_t length;
};

struct Parts {
  std::vector<Span> values;
  std::vector<Span> groups;
};

// Strings are skipped as a whole, so brackets inside quotes open nothing. In {"a":[1,-2]} the
// values, as start and length, are {1, 3}, {6, 1} and {8, 2}; the groups are {5, 6} and {0, 12},
// inner ones first.
Parts findParts(const std::string& text) {
  Parts parts;
  std::vector<std::size_t> open;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char letter = text[at];
    if (letter == '"' || letter == '-' || (letter >= '0' && letter <= '9')) {
      const auto end = letter == '"' ? text.find('"', at + 1) + 1 : text.find_first_not_of("0123456789.-", at);
      // An unclosed quote makes npos + 1 wrap to 0, and a number at the very end of the text gives
      // npos. Either one ends the scan, and what was found so far stands.
      if (end == 0 || end == std::string::npos) break;
      parts.values.push_back({at, end - at});
      at = end - 1;
    } else if (letter == '[' || letter == '{') {
      open.push_back(at);
    } else if ((letter == ']' || letter == '}') && !open.empty()) {
      // A closing bracket pairs with the latest open one of either kind; a surplus one is ignored.
      parts.groups.push_back({open.back(), at + 1 - open.back()});
      open.pop_back();
    }
  }
  return parts;
}

// Stops at the first copy that reaches kLongestGrowth, so the result can exceed it by less than
// one copy.
std::string repeated(const std::string& text, std::size_t times) {
  std::string all;
  while (times-- > 0 && all.size() < kLongestGrowth) all += text;
  return all;
}

std::uint32_t crc32(std::string_view bytes) {
  std::uint32_t sum = ~0U;
  for (const char byte : bytes) {
    sum ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) sum = (sum >> 1U) ^ ((sum & 1U) * 0xedb88320U);
  }
  return ~sum;
}

}  // namespace

void mutateText(std::string& text, std::minstd_rand& random) {
  const Parts parts = findParts(text);
  if (parts.values.empty()) return;
  const auto pick = [&](const auto& choices) { return choices[random() % choices.size()]; };
  const auto textOf = [&](Span span) { return text.substr(span.start, span.length); };
  const auto& spans = !parts.groups.empty() && random() % 3 == 0 ? parts.groups : parts.values;
  const Span span = pick(spans);
  // Mostly 1; one time in sixteen a power of two up to 4096, to try great length and depth.
  const std::size_t times = random() % 16 == 0 ? 1U << (random() % (kMostDoublings + 1)) : 1;

  std::string replacement;
  switch (random() % 8) {
    case 0:
      // With times at 2, 5 becomes 5,5,5.
      replacement = repeated(textOf(span) + ',', times) + textOf(span);
      break;
    case 1:
      replacement = repeated("[", times) + textOf(span) + repeated("]", times);
      break;
    case 2:
      replacement = textOf(span);
      // Repeats up to seven characters from behind the first one, so a string keeps its quotes:
      // "name" with three of them becomes "namname".
      replacement.insert(1, repeated(textOf(span).substr(1, random() % 8), times));
      break;
    case 3:
    case 4:
      replacement = textOf(pick(spans));
      break;
    default:
      replacement = pick(kOddValues);
  }
  text.replace(span.start, span.length, replacement);
}

void mendPngSums(std::string& bytes) {
  constexpr std::size_t kSignature = 8;
  constexpr std::size_t kWord = 4;  // a chunk's length, type and sum are a word each, high byte first
  for (std::size_t at = kSignature; at + 3 * kWord <= bytes.size();) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < kWord; ++i) length = length << 8U | static_cast<std::uint8_t>(bytes[at++]);
    // A chunk that claims more bytes than are left ends the work; the sums before it are already
    // mended.
    if (at + length + 2 * kWord > bytes.size()) return;
    // The sum covers the type and the data, but not the length.
    const std::uint32_t sum = crc32(std::string_view(bytes).substr(at, kWord + length));
    at += kWord + length;
    for (std::size_t i = kWord; i-- > 0;) bytes[at++] = static_cast<char>(sum >> (8 * i));
  }
}

}  // namespace velmaroth::fuzz
