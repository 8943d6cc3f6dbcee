// What the four steps of the love letter share: their numbers, their layouts and their way back to the scene.
#pragma once

#include "Classes/component/StepLayer.h"

namespace velmaroth {

class LetterScene;

enum class LetterStepType { Front = 0, Back = 1, Send = 2, Show = 3, None = 4 };

class LetterBaseLayer : public NumberedStepLayer<LetterStepType> {
 public:
  using LetterStepType = velmaroth::LetterStepType;

  /// Loads the step's layout, then calls `replaceView` and `initElements`.
  bool initWithStepType(LetterStepType step);
  /// Empty for a step without one.
  static const char* layoutOf(LetterStepType step);

  LetterStepType getLetterStepType() const { return getStepType(); }
  void setLetterStepType(LetterStepType step) { setStepType(step); }
  LetterScene* getLetterScene() const;
  void setLetterScene(LetterScene* scene);
};

}  // namespace velmaroth
