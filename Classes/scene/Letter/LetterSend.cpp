/*
 * Plays the posting of the card as a fixed sequence: open the lid, drop the card in the slot,
 * close the lid, raise the flag. The sequence is kept by touchability alone, as there is no step
 * counter: each action switches on the one control that the next action needs. Taps arrive through
 * onUiClick and are told apart by the button's name, while the card has its own touch listener. A
 * blinking hand is moved to the next place to press.
 */
#include "Classes/scene/Letter/LetterSend.h"

#include "Classes/GameData.h"
#include "Classes/component/depends/NodeTouch.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRoot.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr std::string_view kClosedLid = "gai_1";
constexpr std::string_view kOpenLid = "gai_2";
constexpr std::string_view kRaisedFlag = "gan_1";
constexpr std::string_view kLoweredFlag = "gan_2";
constexpr std::string_view kPostedCard = "letter";

constexpr const char* kGuideHand = "guide_hand.png";

// In the design frame.
constexpr Vec2 kCardWaits{-120, 480};
constexpr Vec2 kDemonstrationPlace{150, 530};
constexpr Vec2 kOverClosedLid{350, 560};
constexpr Vec2 kOverOpenLid{390, 460};
constexpr Vec2 kOverFlag{520, 610};
// From the screen's corner. The slot is tall enough to cover the mailbox's opening on screens of every shape.
constexpr Vec2 kCardArrives{120, 480};
constexpr Rect kSlot{{270, 540}, {240, 380}};

constexpr float kCardScale = 0.3f;
constexpr int kCardZ = 100;
constexpr int kDemonstrationZ = 500;
constexpr int kDemonstrationTrack = 1;

constexpr float kGlideSeconds = 0.5f;
constexpr float kCardBlinkSeconds = 0.6f;
constexpr int kCardBlinks = 2;
constexpr float kHintSeconds = 2;
constexpr int kHintBlinks = 3;

}  // namespace

std::vector<std::string> LetterSend::getPictures() {
  std::vector<std::string> pictures = LayoutRoot::getPictures(layoutOf(LetterStepType::Send));
  pictures.emplace_back(kGuideHand);
  return pictures;
}

bool LetterSend::init() {
  if (!initWithStepType(LetterStepType::Send)) return false;
  announceStep();
  return true;
}

void LetterSend::replaceView() {
  setViewsVisible({kRaisedFlag, kOpenLid, kPostedCard}, false);
}

void LetterSend::initElements() {
  for (const std::string_view name : {kRaisedFlag, kLoweredFlag, kClosedLid, kOpenLid}) {
    findView<Button>(name, std::bind_front(&LetterSend::onUiClick, this));
    // The closed lid is the way in. The open lid wakes in dropCard and the lowered flag in
    // closeLid, so neither can be pressed out of turn.
    setTouchable(name, name == kClosedLid);
  }
  addCard();
  addDragDemonstration();
  // Must exist before pointAt, which uses it unchecked. Without a root node the hand is held but
  // not shown, and the step still works.
  _guideHand = Sprite::createOrBlank(kGuideHand);
  if (Node* root = getRootNode()) root->addChild(_guideHand);
  pointAt(kOverClosedLid);
  listenForDrags();
}

void LetterSend::addCard() {
  _card = Sprite::createOrBlank("content/card/2.png");
  _card->setName("card");
  addToUILayer(_card, kCardZ);
  CMVisibleRect::setPosition(_card, kCardWaits);
  // The print is named by the number of the lip chosen earlier, so lip 3 gives
  // "content/card/lip/3.png". Without such a picture the card goes out plain. As a child of the
  // card, the print shrinks and moves with it.
  if (Sprite* lip = Sprite::create(format("content/card/lip/%d.png", GameData::getInstance()->getLetterLip()))) {
    lip->setPosition(_card->getContentCentre());
    _card->addChild(lip);
  }
  _card->setScale(kCardScale);
}

void LetterSend::addDragDemonstration() {
  _dragDemonstration = SkeletonAnimation::create("animation/hand/skeleton.json", "animation/hand/skeleton.atlas");
  // The demonstration is optional: `_dragDemonstration` stays null when the skeleton can't be
  // made, and openLid checks for that.
  if (!_dragDemonstration) return;
  CMVisibleRect::setPosition(_dragDemonstration, kDemonstrationPlace);
  addToUILayer(_dragDemonstration, kDemonstrationZ);
  _dragDemonstration->addAnimation(kDemonstrationTrack, "animation", Loop::Yes);
  _dragDemonstration->setVisible(false);
}

void LetterSend::listenForDrags() {
  _drag = &addTouchListener(Swallow::Yes);
  _drag->onBegan = [this](Touch& touch) { return _card->getBoundingBox().contains(touch.getLocation()); };
  _drag->onMoved = [this](Touch& touch) { moveWithFinger(*_card, touch.getPreviousLocation(), touch.getLocation()); };
  _drag->onEnded = [this](Touch&) { dropCard(); };
}

void LetterSend::onUiClick(Widget& sender, TouchPhase type) {
  if (type != TouchPhase::Ended) return;
  CMAudioUtil::playEffect("tool/select7.mp3");
  if (sender.getName() == kClosedLid) {
    openLid();
  } else if (sender.getName() == kOpenLid) {
    closeLid();
  } else if (sender.getName() == kLoweredFlag) {
    raiseFlag();
  }
}

void LetterSend::openLid() {
  swapViews(kClosedLid, kOpenLid);
  // This lid is shown again by closeLid. Switched off here, it can't then start the sequence a
  // second time.
  setTouchable(kClosedLid, false);
  _card->runAction(sequence({moveTo(kGlideSeconds, kCardArrives), blink(kCardBlinkSeconds, kCardBlinks)}));
  if (_dragDemonstration) _dragDemonstration->runAction(sequence({appear(), delay(kHintSeconds), vanish()}));
}

void LetterSend::dropCard() {
  const Vec2 place = _card->getPosition();
  logLine("%f, %f", place.x, place.y);
  // The slot spans 270 to 510 across and 540 to 920 up, and it is the card's position that counts,
  // not the finger's. A card let go at (390, 700) is posted; one let go where it arrived, at (120,
  // 480), stays there and can be dragged again.
  if (!kSlot.contains(place)) return;
  setViewsVisible({kPostedCard}, true);
  // `_card` still holds the sprite after this, so the drag listener's callbacks never refer to a
  // dead one.
  _card->removeFromParent();
  _drag->setEnabled(false);
  setTouchable(kOpenLid, true);
  pointAt(kOverOpenLid);
}

void LetterSend::closeLid() {
  swapViews(kOpenLid, kClosedLid);
  setTouchable(kLoweredFlag, true);
  pointAt(kOverFlag);
}

void LetterSend::raiseFlag() {
  swapViews(kLoweredFlag, kRaisedFlag);
  // Together with finishOnce this keeps a second tap from ending the step again.
  setTouchable(kLoweredFlag, false);
  if (getFinshStepDelegate()) CMAudioUtil::playEffect("love letter/I'm so nervous. I hope Remy will like it!.mp3");
  finishOnce();
}

void LetterSend::pointAt(Vec2 designPoint) {
  CMVisibleRect::setPosition(_guideHand, designPoint);
  GuideAction();
}

void LetterSend::GuideAction() {
  // A hint still running from the step before would end in vanish and hide the hand at its new
  // place.
  _guideHand->stopAllActions();
  _guideHand->setVisible(true);
  _guideHand->runAction(sequence({blink(kHintSeconds, kHintBlinks), vanish()}));
}

void LetterSend::swapViews(std::string_view from, std::string_view to) const {
  setViewsVisible({from}, false);
  setViewsVisible({to}, true);
}

void LetterSend::setTouchable(std::string_view name, bool touchable) const {
  if (auto* button = findView<Button>(name)) button->setTouchEnabled(touchable);
}

}  // namespace velmaroth
