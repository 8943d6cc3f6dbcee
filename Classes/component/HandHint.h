// The hand that shows for a moment where to rub.
#pragma once

#include "Classes/component/HiddenArmature.h"

namespace velmaroth {

class HandHint final : public HiddenArmature {
 public:
  HandHint(Node& step, Vec2 designPoint);
  /// What it shows, for the step before it to load in the background.
  static std::vector<std::string> getPictures();

  /// Shows the hand for that long, rubbing from the start.
  void showFor(float seconds) const;
};

}  // namespace velmaroth
