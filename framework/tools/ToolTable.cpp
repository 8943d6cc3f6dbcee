/*
 * Turns a table file into typed rows, one for each tool. The first line names the columns and the
 * fields are found by those names, so the order of columns is free. Fields that cannot be read
 * fall back to defaults, and only the page number decides whether a row is kept.
 */
#include "framework/tools/ToolTable.h"

#include <algorithm>
#include <charconv>
#include <span>

#include "engine/core/Log.h"
#include "framework/services/CSVParse.h"
#include "framework/services/FrameWorkHelper.h"

namespace velmaroth {
namespace {

constexpr int kMostPages = 100;

template <class Number>
Number parse(const std::string& text, Number otherwise) {
  // Leaves the default untouched when no number can be read or it does not fit the type. Text
  // after the number is ignored: "12a" gives 12, while "" and " 7" give the default.
  std::from_chars(text.data(), text.data() + text.size(), otherwise);
  return otherwise;
}

Vec2 parsePoint(const std::string& text) {
  std::vector<std::string> parts;
  // Anything but two parts means the middle. With two parts, each falls back on its own.
  if (!FrameWorkHelper::splitWithForm(text, parts) || parts.size() != 2) return kAnchorMiddle;
  return {parse(parts[0], kAnchorMiddle.x), parse(parts[1], kAnchorMiddle.y)};
}

ToolRow readRow(const CSVParse::Row& columns, const CSVParse::Row& fields) {
  const auto field = [&](std::string_view name) {
    const auto column = std::ranges::find(columns, name);
    // A missing column reads as empty text, which the number parsers turn into their defaults.
    return column == columns.end() ? "" : fields[static_cast<std::size_t>(column - columns.begin())];
  };
  return {
      .tag = parse(field("tag"), kNoTag),
      .page = parse(field("page"), 0),
      .defaultImg = field("defaultImg"),
      .selectImg = field("selectImg"),
      .useImg = field("useImg"),
      .effects = {{field("defaultEffect"), field("beforeEffect"), field("usingEffect"), field("afterEffect"),
                   field("clickEffect")}},
      .logic = field("logic"),
      .dragPoint = parsePoint(field("dragPoint")),
      .responsePoint = parsePoint(field("responsePoint")),
      .actionPoint = parsePoint(field("actionPoint")),
      .bean = {.model = {},
               .boneName = field("boneName"),
               .brushPath = field("brushPath"),
               .targetPath = field("targetPath"),
               .particle = field("particle"),
               .soundLoop = field("soundLoop"),
               .soundClick = field("soundClick")},
  };
}

}  // namespace

std::vector<ToolRow> readToolTable(const std::string& path) {
  std::vector<ToolRow> rows;
  const auto table = CSVParse::load(path);
  if (!table) return rows;
  // Skips the line of column names; the table must hold at least that line.
  for (const CSVParse::Row& fields : std::span(*table).subspan(1)) {
    ToolRow row = readRow(table->front(), fields);
    if (row.page >= 1 && row.page <= kMostPages) {
      rows.push_back(std::move(row));
    } else {
      logLine("%s: the tool \"%s\" has no usable page", path, row.defaultImg);
    }
  }
  return rows;
}

}  // namespace velmaroth
