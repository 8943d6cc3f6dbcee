/*
 * Runs the knitting as a chain of layers, each made current by adopt and reporting back through a
 * delegate when its step is finished. The report brings up the next button, and leaving a step
 * leads to translateLayer, which builds the following layer according to the step being left.
 * Meanwhile the scene loads pictures ahead of need, and drops each set once the layer it was meant
 * for is built.
 */
#include "Classes/scene/Knit/KnitScene.h"

#include <algorithm>
#include <iterator>

#include "Classes/SceneEnterController.h"
#include "Classes/component/PhotoFrame.h"
#include "Classes/scene/Knit/ColorLayer.h"
#include "Classes/scene/Knit/DecorateLayer.h"
#include "Classes/scene/Knit/KindLayer.h"
#include "Classes/scene/Knit/Knit.h"
#include "engine/action/Actions.h"
#include "framework/services/CMAudioUtil.h"

namespace velmaroth {
namespace {

constexpr int kFinishedBlinkTag = 1565;
constexpr float kBlinkSeconds = 1;
constexpr int kBlinks = 3;

}  // namespace

bool KnitScene::init() {
  if (!initWithTheme({.background = "bg/knitBg.png",
                      .guideVoice = "guide/knitting.mp3",
                      .screenName = "dorvi2.0_noncore_knit",
                      .music = "bgmsound/Happy Summer.mp3"})) {
    return false;
  }
  // Stays hidden until the first step reports that it is finished.
  getNextButton().setVisible(false);
  _nextPictures.load(ColorLayer::getPictures());
  return showFirstStep(adopt(KindLayer::create()));
}

void KnitScene::stepFinished(Ref* /*layer*/, KnitStepType /*step*/) {
  CMAudioUtil::playEffect(KnitBaseLayer::kGotSound);
  offerNext(kFinishedBlinkTag);
}

void KnitScene::translateLayer(Node* current, KnitStepType step) {
  // A blink still running would go on switching the button's visibility after it is hidden.
  getNextButton().stopActionByTag(kFinishedBlinkTag);
  getNextButton().setVisible(false);
  switch (step) {
    case KnitStepType::Kind:
      getActionTimeLine().play("table_out");
      if (!slide(current, adopt(ColorLayer::create()))) getNextButton().setVisible(true);
      // Adopting the new layer has moved _step on, so this tells whether it was built. If not, the
      // pictures are kept for another try.
      if (_step == KnitStepType::Color) {
        _nextPictures.clear();
        _stylePictures.clear();
        _garmentPictures.clear();
      }
      break;
    case KnitStepType::Color:
      slide(current, adopt(DecorateLayer::create()));
      _nextPictures.clear();
      // Offered at once, without waiting for a report. If no layer could be built, _step is still
      // Color and the button tries again.
      offerNext(kNoTag);
      break;
    case KnitStepType::Decorate:
      CMAudioUtil::playEffect(StepLayer::kNextSound);
      SceneEnterController::getInstance()->enterMakeUpScene();
      break;
    case KnitStepType::Style:
    case KnitStepType::None:
      break;
  }
}

// One at a time, since the list is long and the kind step goes on playing.
void KnitScene::kindChosen(int kind) {
  _stylePictures.clear();
  _stylePictures.loadFromNextFrame(KindLayer::getStylePictures(kind), PicturesAhead::Pace::InTurn);
}

void KnitScene::styleChosen(const Garment& garment) {
  _garmentPictures.clear();
  _garmentPictures.loadFromNextFrame(ColorLayer::getPictures(garment), PicturesAhead::Pace::AllAtOnce);
}

// Not while the colour step slides in, which is built in the frame of a touch; and one at a time, since the garment
// takes a while to knit.
void KnitScene::stepArrived() {
  if (_step != KnitStepType::Color) return;
  // The garment is read only now, when the choice of kind, style and colour has been made.
  std::vector<std::string> pictures = Knit::getPictures(Garment::chosen());
  std::ranges::copy(PhotoFrame::getPictures(), std::back_inserter(pictures));
  _nextPictures.loadInTurn(std::move(pictures));
}

KnitBaseLayer* KnitScene::adopt(KnitBaseLayer* layer) {
  // For null _step keeps its value, and so goes on naming the layer that the player sees.
  if (!layer) return nullptr;
  _step = layer->getKnitStepType();
  layer->setKnitScene(this);
  layer->setFinshStepDelegate(weakly(this, [this](Ref* finished, KnitStepType step) { stepFinished(finished, step); }));
  return layer;
}

void KnitScene::offerNext(int blinkTag) {
  Button& next = getNextButton();
  next.setVisible(true);
  next.setTouchEnabled(true);
  next.runAction(blink(kBlinkSeconds, kBlinks), blinkTag);
}

}  // namespace velmaroth
