#include "Classes/scene/Letter/LetterShow.h"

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

void makeDraggable(Node* node) {
  if (!node) return;
  TouchListener& listener = node->addTouchListener(Swallow::Yes);
  listener.onBegan = [node](const Touch& touch) { return node->getWorldBox().contains(touch.getLocation()); };
  listener.onMoved = [node](const Touch& touch) { node->setPosition(node->getPosition() + touch.getDelta()); };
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
  return std::make_unique<LookPreparation>(dress, std::vector<std::string>{kBackground, kRateCard, kFigurePicture});
}

void LetterShow::initModel() {
  SkeletonAnimation* model = createFigure();
  CMVisibleRect::setPosition(model, kModelPlace);
  addToContentLayer(model, kModelZ);
  makeDraggable(model);

  Sprite* card = Sprite::create(kRateCard);
  CMVisibleRect::setPosition(card, kCardPlace);
  addToContentLayer(card, kCardZ);
  makeDraggable(card);
}

void LetterShow::replaceModel() {
  dress(*this);
}

void LetterShow::dress(FigureLook& figure) {
  figure.undress();
  figure.wearChosen({"bottom", "dress", "shoe", "top", "coat", "sock", "earring", "headwear", "necklace"});
  figure.wearChosen({"earring", "necklace", "headwear", "h_eye"});
  figure.wearChosenHair();
}

void LetterShow::takePhoto() {
  RuntimePermissionManager& permissions = *RuntimePermissionManager::getInstance();
  permissions.setAnswerCallback(
      weakly(this, [this](int, bool granted) { onPermissionGrantedResult(kPhotoRequest, granted); }));
  permissions.requestRuntimePermissions(kPhotoRequest, kAlbumPermission);
}

void LetterShow::onPermissionGrantedResult(int requestCode, bool granted) {
  if (requestCode != kPhotoRequest || !granted) return;
  logLine("screen shot granted-------->");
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
