/*
 * Chooses a step's layout by its number and hands the owning scene out as the love letter's own
 * type.
 */
#include "Classes/scene/Letter/LetterBaseLayer.h"

#include "Classes/scene/Letter/LetterScene.h"

namespace velmaroth {

const char* LetterBaseLayer::layoutOf(LetterStepType step) {
  switch (step) {
    case LetterStepType::Send:
      return "ui/xinxiang.csb";
    case LetterStepType::Show:
      return "";
    // Front and Back share this layout, so views looked up by name serve both.
    default:
      return "ui/card_1.csb";
  }
}

bool LetterBaseLayer::initWithStepType(LetterStepType step) {
  return initStep(layoutOf(step), step);
}

LetterScene* LetterBaseLayer::getLetterScene() const {
  return dynamic_cast<LetterScene*>(getOwningScene());
}

void LetterBaseLayer::setLetterScene(LetterScene* scene) {
  setOwningScene(scene);
}

}  // namespace velmaroth
