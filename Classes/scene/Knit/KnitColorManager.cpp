/*
 * Finds a garment's colour by number in a table that is filled one kind at a time and kept for
 * later calls.
 */
#include "Classes/scene/Knit/KnitColorManager.h"

#include <cstdlib>

#include "Classes/scene/Knit/Garment.h"
#include "engine/core/Log.h"
#include "engine/files/PropertyList.h"
#include "framework/services/FrameWorkHelper.h"

namespace velmaroth {
namespace {

constexpr int kColorsPerSweaterStyle = 6;  // the other kinds have one run of colours for all their styles

}  // namespace

Color3B KnitColorManager::getKnitColor(int kind, int style, int index) {
  const std::vector<Color3B>& colors = colorsOf(kind);
  // Sweater style 2 with index 3 gives (2 - 1) * 6 + 3 = 9, the ninth entry of the list.
  const int position = kind == Garment::kSweater ? (style - 1) * kColorsPerSweaterStyle + index : index;
  if (position < 1 || position > std::ssize(colors)) {
    logLine("garment kind %d has no colour %d", kind, position);
    return kWhite;
  }
  return colors[position - 1];
}

Color3B KnitColorManager::getColorFromString(const std::string& text) {
  std::vector<std::string> numbers = FrameWorkHelper::split(text, ",");
  // Short text is padded with empty strings, which read as 0: "255,10" gives a blue of 0.
  numbers.resize(3);
  const auto channel = [&](int which) {
    return static_cast<std::uint8_t>(std::strtol(numbers[which].c_str(), nullptr, 10));
  };
  return {channel(0), channel(1), channel(2)};
}

const std::vector<Color3B>& KnitColorManager::colorsOf(int kind) {
  // The entry is made before the list is read, so a list that fails to load stays empty and is not
  // tried again.
  const auto [entry, isNew] = _colorTable.try_emplace(kind);
  if (!isNew) return entry->second;
  if (const auto list =
          PropertyList::load(format("%s/%d/color.plist", Garment::kRoot, kind), PropertyList::Kind::Array)) {
    for (const PropertyList& item : list->items) entry->second.push_back(getColorFromString(item.text));
  }
  return entry->second;
}

}  // namespace velmaroth
