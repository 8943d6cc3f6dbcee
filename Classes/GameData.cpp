/*
 * Keeps the chosen item of each dress and make-up category and hands out fixed tables of colours
 * and names. The categories are split over two maps, and setupDressDataMap has to fill both before
 * a choice can be stored by name. Reads and writes by name go through findDressData, which
 * searches both maps, while getAllDressData merges them into one sorted copy.
 */
#include "Classes/GameData.h"

#include <array>

#include "engine/core/Log.h"

namespace velmaroth {
namespace {

constexpr std::array kDressCategories{"hair",   "diy_top", "diy_bottom", "diy_dress", "dress", "shoe",
                                      "bottom", "top",     "coat",       "bag",       "tie",   "sock"};
constexpr std::array kMakeUpCategories{"earring", "necklace", "contact_lens", "headwear", "h_eye"};

using Palette = std::array<Color3B, 12>;
// clang-format off
constexpr Palette kPenColors{{{161, 255, 76},  {76, 217, 255},  {255, 127, 174}, {255, 112, 87},
                              {255, 148, 213}, {148, 233, 255}, {255, 208, 28},  {255, 28, 126},
                              {179, 110, 75},  {157, 75, 179},  {94, 75, 179},   {7, 178, 16}}};
constexpr Palette kTargetColors{{{240, 65, 138},  {252, 226, 161}, {76, 252, 111},  {72, 215, 253},
                                 {254, 215, 70},  {246, 40, 218},  {192, 138, 249}, {141, 230, 193},
                                 {253, 141, 141}, {178, 141, 124}, {201, 255, 234}, {205, 216, 254}}};
// clang-format on

GameData::DressMap nothingChosen(std::span<const char* const> categories) {
  GameData::DressMap map;
  for (const char* category : categories) map[category] = 0;
  return map;
}

}  // namespace

Color4F PenColor::toPaint() const {
  // The casts drop fractions, so 127.9 becomes 127. Channels must already lie within 0 to 255,
  // since nothing is clamped here.
  return Color4F::opaque(
      {static_cast<std::uint8_t>(_red), static_cast<std::uint8_t>(_green), static_cast<std::uint8_t>(_blue)});
}

void GameData::setupDressDataMap() {
  dressDataMap = nothingChosen(kDressCategories);
  makeDressMap = nothingChosen(kMakeUpCategories);
}

std::map<std::string, int> GameData::getAllDressData() const {
  std::map<std::string, int> all(dressDataMap.begin(), dressDataMap.end());
  all.insert(makeDressMap.begin(), makeDressMap.end());
  // Fills gaps only: try_emplace leaves an existing entry alone, so a coat set to 3 stays 3, and a
  // category absent from both maps appears as 0.
  for (const char* category : kDressCategories) all.try_emplace(category, 0);
  for (const char* category : kMakeUpCategories) all.try_emplace(category, 0);
  return all;
}

int* GameData::findDressData(const std::string& name, const char* operation) {
  for (DressMap* map : {&dressDataMap, &makeDressMap}) {
    // Points into the map itself, so the caller can write through it; setting up the maps again
    // makes the pointer invalid.
    if (const auto found = map->find(name); found != map->end()) return &found->second;
  }
  logLine("%s : \"%s\" is not exist ", operation, name);
  return nullptr;
}

void GameData::setDressDataByName(const std::string& name, int value) {
  if (int* entry = findDressData(name, "setDressDataByName")) *entry = value;
}

int GameData::getDressDataByName(const std::string& name) {
  const int* entry = findDressData(name, "getDressDataByName");
  return entry ? *entry : -1;
}

std::vector<RefPtr<PenColor>> GameData::getPenColors() {
  std::vector<RefPtr<PenColor>> pens;
  for (const Color3B color : kPenColors) {
    auto pen = RefPtr<PenColor>::adopt(new PenColor);
    // The size before the push is the pen's index, so the ids run from 0 to 11 in table order.
    pen->setIid(static_cast<int>(pens.size()));
    pen->setR(color.r);
    pen->setG(color.g);
    pen->setB(color.b);
    pens.push_back(std::move(pen));
  }
  return pens;
}

Color4F GameData::getTargetColor(int number) {
  // Numbers start at 1: 1 gives the first entry (240, 65, 138), 12 gives the last, and 0 or 13
  // gives white.
  return Color4F::opaque(number >= 1 && number <= std::ssize(kTargetColors) ? kTargetColors[number - 1] : kWhite);
}

std::vector<std::string> GameData::getPathFile(const std::string& name) {
  if (name == "bag2") return {"pattern", "diaolian", "deco"};
  return {"card", "format", "tiezhi", "signatur", "set"};
}

std::vector<std::string> GameData::getBtnNames(const std::string& name) {
  if (name == "bag2") return {"btn_color", "btn_diaolian", "btn_decorate"};
  return {"1_card", "2_format", "3_tiezhi", "4_pen", "5_card_set"};
}

}  // namespace velmaroth
