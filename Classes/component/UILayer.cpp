/*
 * Builds a see-through panel whose movable elements all hang on one inner layer, so that
 * layoutView can slide them together. The fold switch and its hidden strip are made at start, and
 * right column buttons are added later, each placed by the height that the earlier ones used.
 * Touches on those buttons pass through buttonCallBack to the delegate, while the fold switch is
 * answered by toggleFold.
 */
#include "Classes/component/UILayer.h"

#include <map>

#include "Classes/component/helper/CommonHelper.h"
#include "engine/action/Actions.h"
#include "engine/core/Notify.h"
#include "engine/scene/ClippingNode.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr float kEdgeGap = 16;
constexpr int kFoldOrder = 100;
constexpr float kFoldRestSeconds = 0.6f;
constexpr float kLayoutSeconds = 0.45f;
constexpr float kSwell = 1.1f;

// Unnamed has no entry, so addRightPanelItem leaves such a button's own name as it is.
const std::map<UIType, std::string> kNames = {{UIType::Fold, "uiFold"},   {UIType::Home, "uiHome"},
                                              {UIType::Music, "uiMusic"}, {UIType::Rate, "uiRate"},
                                              {UIType::More, "uiMore"},   {UIType::Map, "uiMap"}};

ActionPtr spin(float seconds, bool clockwise) {
  return rotateBy(seconds, clockwise ? 360 : -360);
}

LayerColor* addScreenLayer(Node& parent, Color4B color) {
  LayerColor* layer = LayerColor::create(color);
  CommonHelper::setLayerColorCenterOfScreen(layer);
  parent.addChild(layer);
  return layer;
}

}  // namespace

bool UILayer::init() {
  setFill({255, 0, 0, 0});
  CommonHelper::setLayerColorCenterOfScreen(this);
  // Must come before initButton, which adds its nodes to the _dynamicLayer made here.
  initLayer();
  initButton();
  return true;
}

void UILayer::initLayer() {
  addScreenLayer(*this, {255, 255, 0, 0});
  _dynamicLayer = addScreenLayer(*this, {0, 0, 255, 0});
}

void UILayer::initButton() {
  CheckBox* fold = CheckBox::create("ui/public/btn_Fold.png", "ui/public/btn_Unfold.png");
  if (!fold) return;
  const Size size = fold->getContentSize();
  // The centre of a switch in the top left: one of 80 by 60 on a design 1000 high gets (56, 954).
  const Vec2 corner{size.width / 2 + kEdgeGap, CMVisibleRect::getDesignSize().height - size.height / 2 - kEdgeGap};
  CMVisibleRect::setPositionAdapted(fold, corner, Border::Left, Border::Top);
  fold->setName(kNames.at(UIType::Fold));
  fold->setEventCallback([this](CheckBox& box, CheckBox::EventType) { toggleFold(box); });
  addChildToDynamic(fold, kFoldOrder);

  // The strip takes the switch's on-screen place, so this must run before the next line moves the
  // switch out to the left.
  addFoldedStrip(fold->getPosition());
  fold->setPosition({-(size.width + kEdgeGap), 0});
}

void UILayer::addFoldedStrip(Vec2 top) {
  const char* path = CommonHelper::isiPhoneSystem() ? "content/public/btn_bg.png" : "content/public/btn_bg_android.png";
  Sprite* stencil = Sprite::createOrBlank(path);
  const Size size = stencil->getContentSize();
  stencil->setPosition(size.centre());

  ClippingNode* clip = ClippingNode::create(stencil);
  clip->setContentSize(size);
  clip->setAnchorPoint({0.5f, 1});
  clip->setPosition(top);
  addChildToDynamic(clip, 0);

  Sprite* strip = Sprite::createOrBlank(path);
  // The strip starts one full height above the stencil, so nothing of it shows. With a picture 300
  // high its centre is at 450, and it covers 300 to 600 while the stencil shows 0 to 300.
  strip->setPosition(size.centre() + Vec2{0, size.height});
  clip->addChild(strip);
}

void UILayer::toggleFold(CheckBox& box) {
  CMAudioUtil::playEffect("sound/ui/public/down.mp3");
  // The switch rests for 0.6 seconds, longer than its 0.25 seconds of animation, so a new press
  // can't start a second spin over the first.
  box.setEnabled(false);
  CommonHelper::getInstance()->delayInvoked(kFoldRestSeconds, weakly(&box, [&box] { box.setEnabled(true); }));
  box.runAction(sequence(
      {spawn({scaleTo(0.2f, kSwell), spin(0.2f, box.isSelected())}), spawn({scaleTo(0.05f, 1), rotateTo(0.05f, 0)})}));
  if (box.isSelected()) {
    unFoldButton();
  } else {
    foldButton();
  }
}

void UILayer::addRightPanelItem(Button* button, UIType type, bool offScreen) {
  if (!button) return;
  if (kNames.contains(type)) button->setName(kNames.at(type));
  button->setTouchCallback([this](Widget& sender, TouchPhase phase) { buttonCallBack(sender, phase); });

  const Size size = button->getContentSize();
  // The column grows downward without gaps between buttons. On a 1000 by 800 design, a first
  // button of 100 by 60 is centred at (934, 754), and a second of 100 by 40 at (934, 704).
  const Vec2 corner = CMVisibleRect::getDesignSize().at({1, 1}) - Vec2{kEdgeGap, kEdgeGap + _rightColumnHeight};
  CMVisibleRect::setPositionAdapted(button, corner - size.centre(), Border::Right, Border::Top);
  addChildToDynamic(button, 0);
  _rightColumnHeight += size.height;
  // The height is counted even for a button that waits outside, so its place in the column stays
  // reserved.
  if (offScreen) CommonHelper::setPositionBy(button, size.width + kEdgeGap, 0);
}

void UILayer::layoutView() {
  _dynamicLayer->runAction(moveTo(kLayoutSeconds, getContentCentre()));
}

// The button arrives after 0.15 seconds but keeps turning until 0.3, as a spawn lasts as long as
// its longest part. Settling takes another 0.2, so the whole entry runs 0.5 seconds.
ActionPtr UILayer::getAction(Vec2 target, bool clockwise) {
  return sequence({eased(ease::sineOut, spawn({moveTo(0.15f, target), spin(0.3f, clockwise), scaleTo(0.25f, kSwell)})),
                   spawn({rotateTo(0.2f, 0), scaleTo(0.1f, 1)})});
}

void UILayer::buttonCallBack(Widget& sender, TouchPhase phase) {
  notify(_delegate, sender, phase);
}

void UILayer::musicCallBack(CheckBox& /*sender*/, CheckBox::EventType /*event*/) {
  CMAudioUtil::switchAllAudio();
  CMAudioUtil::playEffect("sound/ui/public/button_common.mp3");
}

}  // namespace velmaroth
