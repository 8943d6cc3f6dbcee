// The knitting activity: choose a garment, knit it, decorate it, and go on to the make-up.
#pragma once

#include "Classes/component/PicturesAhead.h"
#include "Classes/component/StepScene.h"
#include "Classes/scene/Knit/Garment.h"
#include "Classes/scene/Knit/KnitBaseLayer.h"

namespace velmaroth {

class KnitScene final : public StepScene {
 public:
  static Scene* scene() { return Scene::around(create()); }
  static KnitScene* create() { return make<KnitScene>(); }
  bool init();

  /// Offers the next button.
  void stepFinished(Ref* layer, KnitStepType step);
  /// Leaves `step`, whose layer is `current`. When the following step cannot be built, the player stays where she is.
  void translateLayer(Node* current, KnitStepType step);
  /// Loads in the background, from the next frame on, what the styles of that kind show.
  void kindChosen(int kind);
  /// Loads in the background, from the next frame on, what the colour step first shows of that garment.
  void styleChosen(const Garment& garment);

 private:
  /// Decorating may be skipped, even while it slides in.
  bool acceptsNext() const override { return true; }
  void leaveStep(Node* current) override { translateLayer(current, _step); }
  void stepArrived() override;
  /// Makes a new step, which may be null, the current one.
  KnitBaseLayer* adopt(KnitBaseLayer* layer);
  void offerNext(int blinkTag);

  KnitStepType _step = KnitStepType::None;
  PicturesAhead _nextPictures;     ///< until the next step is built
  PicturesAhead _stylePictures;    ///< of the kind chosen last, until the colour step is built
  PicturesAhead _garmentPictures;  ///< of the style chosen last, until the colour step is built
};

}  // namespace velmaroth
