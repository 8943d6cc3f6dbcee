// The colours of plain wool, read from each garment kind's list the first time they are needed.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "framework/services/SingleTon.h"

namespace velmaroth {

class KnitColorManager final : public SingleTon<KnitColorManager> {
 public:
  /// All three count from 1. A colour that the kind's list lacks is logged and gives white.
  Color3B getKnitColor(int kind, int style, int index);
  /// Reads "red,green,blue". Each number is cut to its low byte, and what is no number reads as 0.
  static Color3B getColorFromString(const std::string& text);

 private:
  const std::vector<Color3B>& colorsOf(int kind);

  std::map<int, std::vector<Color3B>> _colorTable;
};

}  // namespace velmaroth
