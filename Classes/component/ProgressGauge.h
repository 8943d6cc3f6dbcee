// An upright bar that fills from the bottom, and that waits beside the screen until there is work to measure.
#pragma once

#include "engine/scene/ProgressTimer.h"

namespace velmaroth {

class ProgressGauge final : public Sprite {
 public:
  static constexpr const char* kFillingPicture = "content/hairspa/progress_bar_2.png";

  /// An empty gauge in the frame of that picture. Never null.
  static ProgressGauge* create(const std::string& frame) { return autoreleased<ProgressGauge>(frame); }
  explicit ProgressGauge(const std::string& frame);

  float getPercentage() const { return _progressBar->getPercentage(); }
  void setPercentage(float percentage) { _progressBar->setPercentage(percentage); }

  // Each slide takes the place of one that is under way.
  /// Arrives with a little bounce.
  void slideIn(float seconds, Vec2 position);
  void slideOut(float seconds, Vec2 position);

 private:
  RefPtr<ProgressTimer> _progressBar;
};

}  // namespace velmaroth
