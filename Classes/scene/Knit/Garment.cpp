/*
 * Turns a kind, a style and a wool into picture paths and a tint, so that the steps agree on where
 * things lie.
 */
#include "Classes/scene/Knit/Garment.h"

#include "Classes/GameData.h"
#include "Classes/scene/Knit/KnitColorManager.h"
#include "engine/core/Format.h"

namespace velmaroth {

Garment Garment::chosen() {
  return {GameData::getInstance()->getKnitkind(), GameData::getInstance()->getKnitStyle()};
}

std::string Garment::plainPicture() const {
  return format("%s/%d/%d/1/1.png", kRoot, kind, style);
}

std::string Garment::outlinePicture() const {
  return format("%s/%d/%d/1/2.png", kRoot, kind, style);
}

std::string Garment::woolFolder(const std::string& category) const {
  return format("%s/%d/%d/2/%s", kRoot, kind, style, category);
}

// Plain wool ignores the item here and lets woolTint tell the items apart. Item 3 of "shuangse"
// for kind 1, style 2 is content/knit/1/2/2/shuangse/3.png.
std::string Garment::woolPicture(const std::string& category, int item) const {
  return category == kPlainWool ? plainPicture() : format("%s/%d.png", woolFolder(category), item);
}

// White leaves a picture's colours as they are.
Color3B Garment::woolTint(const std::string& category, int item) const {
  return category == kPlainWool ? KnitColorManager::getInstance()->getKnitColor(kind, style, item) : kWhite;
}

std::string Garment::yarnPicture(const std::string& category, int item) {
  return category == kPlainWool ? format("%s/yarn/plain.png", kRoot)
                                : format("%s/yarn/%s/%d.png", kRoot, category, item);
}

}  // namespace velmaroth
