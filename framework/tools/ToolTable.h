// Reads the rows of a tool table; docs/formats.md describes the columns.
#pragma once

#include <array>
#include <vector>

#include "framework/tools/ToolBean.h"

namespace velmaroth {

/// The moments at which a tool runs an effect.
enum class ToolMoment { Default, Before, Using, After, Click };

template <class T>
struct PerMoment {
  T& operator[](ToolMoment moment) { return values.at(static_cast<std::size_t>(moment)); }
  const T& operator[](ToolMoment moment) const { return values.at(static_cast<std::size_t>(moment)); }

  std::array<T, 5> values{};
};

struct ToolRow {
  int tag = kNoTag;
  int page = 1;
  std::string defaultImg, selectImg, useImg;
  PerMoment<std::string> effects;
  std::string logic;
  // In fractions of the use sprite.
  Vec2 dragPoint = kAnchorMiddle;
  Vec2 responsePoint = kAnchorMiddle;
  Vec2 actionPoint = kAnchorMiddle;
  ToolBean bean;
};

/// A missing or broken file is reported and gives no rows; a row without a usable page is logged and left out.
std::vector<ToolRow> readToolTable(const std::string& path);

}  // namespace velmaroth
