// What the steps of the knitting share: their numbers, their one layout and their way back to the scene.
#pragma once

#include "Classes/component/StepLayer.h"

namespace velmaroth {

class KnitScene;

enum class KnitStepType { Kind = 0, Style = 1, Color = 2, Decorate = 3, None = 4 };

class KnitBaseLayer : public NumberedStepLayer<KnitStepType> {
 public:
  using KnitStepType = velmaroth::KnitStepType;

  static constexpr const char* kGotSound = "bgmsound/got.mp3";

  /// Loads the layout, then calls `replaceView` and `initElements`.
  bool initWithStepType(KnitStepType step) { return initStep("ui/popup_2.csb", step); }

  KnitStepType getKnitStepType() const { return getStepType(); }
  void setKnitStepType(KnitStepType step) { setStepType(step); }
  KnitScene* getKnitScene() const;
  void setKnitScene(KnitScene* scene);

 protected:
  static constexpr const char* kButtonSound = "sound/ui/button_common.mp3";
};

}  // namespace velmaroth
