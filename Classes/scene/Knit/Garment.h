// A kind of garment in one of its styles, and where its pictures are.
#pragma once

#include <string>

#include "engine/core/Color.h"

namespace velmaroth {

struct Garment {
  static constexpr int kSweater = 1;
  static constexpr int kGloves = 2;
  static constexpr int kScarf = 3;
  static constexpr int kKinds = 3;
  static constexpr int kStyles = 4;
  static constexpr const char* kRoot = "content/knit";
  /// The category whose items tint the plain picture. The items of the others are pictures of their own.
  static constexpr const char* kPlainWool = "danse";

  /// The one that the player has chosen.
  static Garment chosen();

  std::string plainPicture() const;
  std::string outlinePicture() const;
  std::string woolFolder(const std::string& category) const;
  /// What the garment looks like in one item of a category: this picture, in this tint.
  std::string woolPicture(const std::string& category, int item) const;
  Color3B woolTint(const std::string& category, int item) const;
  /// The ball that the item is knitted from. It takes the same tint.
  static std::string yarnPicture(const std::string& category, int item);

  int kind = 0;
  int style = 0;
};

}  // namespace velmaroth
