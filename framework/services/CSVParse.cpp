/*
 * Reads a whole file, splits it into rows in one pass over the letters, and hands the rows out
 * only if findFault has no complaint. A faulty table is logged with its reason and gives nothing,
 * so callers do not see part of one.
 */
#include "framework/services/CSVParse.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace velmaroth::CSVParse {
namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

/// Gives nothing when a quote is left open.
std::optional<std::vector<Row>> parse(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  // A row starts with one empty field, so letters always have a field to go to.
  const Row empty(1);
  std::vector<Row> rows{empty};
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char letter = text[i];
    if (quoted && text.substr(i).starts_with("\"\"")) {
      // A doubled quote inside quotes stands for one: the extra step of i skips the second, and
      // "a""b" in the file becomes a"b.
      rows.back().back() += text[i++];
    } else if (letter == '"') {
      quoted = !quoted;
    } else if (!quoted && letter == ',') {
      rows.back().emplace_back();
    } else if (!quoted && (letter == '\n' || letter == '\r')) {
      rows.push_back(empty);
    } else {
      rows.back().back() += letter;
    }
  }
  // A blank line leaves such a row, and so does the gap between \r and \n. A line with just a
  // comma has two fields and stays.
  std::erase(rows, empty);
  return quoted ? std::nullopt : std::optional(std::move(rows));
}

const char* findFault(const std::optional<std::vector<Row>>& rows) {
  if (!rows) return "a quote is left open";
  if (rows->empty()) return "the table is empty";
  const auto isRagged = [&](const Row& row) { return row.size() != rows->front().size(); };
  return std::ranges::any_of(*rows, isRagged) ? "the rows differ in length" : nullptr;
}

}  // namespace

std::optional<std::vector<Row>> load(const std::string& path) {
  const auto text = FileUtils::read(path);
  if (!text) return {};
  auto rows = parse(*text);
  if (const char* fault = findFault(rows)) {
    logBadAsset(path, fault);
    return {};
  }
  return rows;
}

}  // namespace velmaroth::CSVParse
