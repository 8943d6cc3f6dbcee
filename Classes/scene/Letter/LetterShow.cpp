/*
 * Shows the styled figure beside her card, lets both be dragged, and takes the photo. init places
 * the figure before dressing her, since replaceModel works on the figure that initModel creates. A
 * photo goes from takePhoto through the permission request to onPermissionGrantedResult, which
 * starts the capture if the answer is yes.
 */
#include "Classes/scene/Letter/LetterShow.h"

#include "Classes/component/depends/NodeTouch.h"
#include "engine/action/Actions.h"
#include "framework/services/Analytics.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"
#include "framework/services/RuntimePermissionManager.h"

namespace velmaroth {
namespace {

constexpr const char* kBackground = "content/bg/show.jpg";
constexpr const char* kRateCard = "content/card/rate.png";
constexpr Vec2 kModelPlace{180, 410};
constexpr Vec2 kCardPlace{380, 390};
constexpr int kModelZ = 2;
constexpr int kCardZ = 0;
constexpr int kPhotoRequest = 1;
constexpr int kAlbumPermission = 1 << 23;

/// `claims` judges where a touch begins, in world space.
void makeDraggable(Node* node, std::function<bool(Vec2)> claims) {
  if (!node) return;
  TouchListener& listener = node->addTouchListener(Swallow::Yes);
  listener.claimsAt = std::move(claims);
  // `claims` has already judged the place, so a touch that gets this far is followed.
  listener.onBegan = [](const Touch&) { return true; };
  listener.onMoved = [node](const Touch& touch) {
    moveWithFinger(*node, touch.getPreviousLocation(), touch.getLocation());
  };
}

}  // namespace

bool LetterShow::init() {
  if (!initWithStepType(LetterStepType::Show)) return false;
  setBackground(kBackground);
  initModel();
  replaceModel();
  initPhotoShowWidget();
  announceStep();
  return true;
}

std::unique_ptr<LookPreparation> LetterShow::preparePictures() {
  // The same `dress` serves here and in replaceModel, so a change to it reaches both the
  // preparation and the step. A picture added to the step by other means has to be added to this
  // list.
  return std::make_unique<LookPreparation>(dress, std::vector<std::string>{kBackground, kRateCard, kFigurePicture});
}

void LetterShow::initModel() {
  SkeletonAnimation* model = createFigure();
  CMVisibleRect::setPosition(model, kModelPlace);
  addToContentLayer(model, kModelZ);

  Sprite* card = Sprite::create(kRateCard);
  CMVisibleRect::setPosition(card, kCardPlace);
  addToContentLayer(card, kCardZ);
  makeDraggable(card, [card](Vec2 point) { return card->getWorldBox().contains(point); });

  // She is in front and hears a touch first. Her box reaches far beyond her, and where the card shows through it a
  // child presses the card.
  makeDraggable(model, [model, card = WeakPtr<Sprite>(card)](Vec2 point) {
    // She refuses a touch in one case within her box: she isn't drawn at that point and the card
    // is. Empty space around her still moves her. The card is held weakly, and if it is gone her
    // whole box is hers.
    return model->getWorldBox().contains(point) && (model->showsBodyAt(point) || !card || !card->showsBodyAt(point));
  });
}

void LetterShow::replaceModel() {
  dress(*this);
}

void LetterShow::dress(FigureLook& figure) {
  // Starting bare keeps anything from an earlier look out of the new one.
  figure.undress();
  figure.wearChosen({"bottom", "dress", "shoe", "top", "coat", "sock", "earring", "headwear", "necklace"});
  figure.wearChosen({"earring", "necklace", "headwear", "h_eye"});
  figure.wearChosenHair();
}

void LetterShow::takePhoto() {
  RuntimePermissionManager& permissions = *RuntimePermissionManager::getInstance();
  // Set before the request, so that an answer given at once is not missed. It passes on
  // kPhotoRequest whatever code comes with the answer.
  permissions.setAnswerCallback(
      weakly(this, [this](int, bool granted) { onPermissionGrantedResult(kPhotoRequest, granted); }));
  permissions.requestRuntimePermissions(kPhotoRequest, kAlbumPermission);
}

void LetterShow::onPermissionGrantedResult(int requestCode, bool granted) {
  if (requestCode != kPhotoRequest || !granted) return;
  logLine("screen shot granted-------->");
  // The capture is left to the layer's next run of actions instead of being done inside the
  // permission callback.
  runAction(after(0, [this] {
    CMAudioUtil::playEffect(kShutterSound);
    takephotos();
  }));
}

void LetterShow::onFirstEnter() {
  CMAudioUtil::playEffect("guide/show.mp3");
}

void LetterShow::onEnter() {
  LetterBaseLayer::onEnter();
  Analytics::sendScreenEvent("dorvi2.0_core_photo");
}

}  // namespace velmaroth
