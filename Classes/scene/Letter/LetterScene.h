// The love-letter activity: the card's front, its back, the mailbox, and the heroine as she has been styled.
#pragma once

#include "Classes/component/LookPreparation.h"
#include "Classes/component/PicturesAhead.h"
#include "Classes/component/StepScene.h"
#include "Classes/scene/Letter/LetterBaseLayer.h"

namespace velmaroth {

class LetterScene final : public StepScene {
 public:
  static Scene* scene() { return Scene::around(create()); }
  static LetterScene* create() { return make<LetterScene>(); }
  bool init();

  /// Every step may be left at any time, so a finished one changes nothing.
  static void stepFinished(Ref* /*layer*/, LetterStepType /*step*/) {}
  /// Leaves `step`, whose layer is `current`, for the step after it, or after the last for the map.
  void translateLayer(Node* current, LetterStepType step);

 private:
  void leaveStep(Node* current) override { translateLayer(current, _step); }
  void stepArrived() override;
  /// Makes a new step, which may be null, the current one.
  LetterBaseLayer* adopt(LetterBaseLayer* layer);

  LetterStepType _step = LetterStepType::None;
  PicturesAhead _sendPictures;                     ///< the mailbox's, loaded while the card's back is decorated
  std::unique_ptr<LookPreparation> _showPictures;  ///< made ready while the card is posted
};

}  // namespace velmaroth
