// The application: it sets up the display and the asset folders, and starts the first screen.
#pragma once

#include "engine/device/Application.h"

namespace velmaroth {

class GameApp final : public Application {
 public:
  /// The design size and the search paths: all that a screen needs in order to be built.
  static void prepareStage();

  GLContextAttributes getGLContextAttributes() const override;
  bool onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;
};

}  // namespace velmaroth
