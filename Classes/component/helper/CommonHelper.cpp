/*
 * Node touches run through `setNodeEvent`, which wraps what happened in an `_EventParams`; the
 * debug markers use the same route and act on release. Most operations are static and keep nothing
 * between calls. The single instance holds what must last: the queue that `startChain` fills and
 * `continueChain` empties, the owner of timers that belong to no node, and the debug switch.
 */
#include "Classes/component/helper/CommonHelper.h"

#include <algorithm>

#include "Classes/component/depends/NodeTouch.h"
#include "Classes/component/depends/Snapshots.h"
#include "engine/action/Actions.h"
#include "engine/action/Scheduler.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "framework/layers/StudioLayer.h"

namespace velmaroth {
namespace {

constexpr int kTopOrder = 65534;
constexpr std::string_view kChainEnd = "SequenceEnd";

constexpr Color4B kMarkerColor{255, 255, 0, 160};
constexpr Size kEnterMarkerSize{100, 100};
constexpr Size kScaleMarkerSize{50, 50};
constexpr float kScaleMarkerOffset = 35;

CommonHelper::NodeCallback onNodeRelease(std::function<void()> action) {
  return [action = std::move(action)](_EventParams event) {
    if (event.type == TouchPhase::Ended && action) action();
  };
}

// A null armature is logged, while an unknown bone or one without a display is passed over
// silently.
void setBoneOpacity(const Armature* armature, const std::string& boneName, std::uint8_t opacity) {
  if (!armature) {
    logLine("Armature can not be nullptr!");
    return;
  }
  const Bone* bone = armature->getBone(boneName);
  if (bone && bone->getDisplayNode()) bone->getDisplayNode()->setOpacity(opacity);
}

// A side given as `kKeepSide` never reaches `combine`. With a present left of 10, a given left of
// 5 and the other sides kept, `widgetMarginTo` makes left 5 and `widgetMarginBy` makes it 15.
template <class Combine>
void changeMargin(Widget* widget, const Margin& given, Combine combine) {
  if (!widget) return;
  Margin margin = widget->getMargin();
  for (const auto side : {&Margin::left, &Margin::top, &Margin::right, &Margin::bottom}) {
    if (given.*side != CommonHelper::kKeepSide) margin.*side = combine(margin.*side, given.*side);
  }
  widget->setMargin(margin);
}

}  // namespace

CommonHelper* CommonHelper::getInstance() {
  if (!_pHelper) _pHelper = new CommonHelper;
  return _pHelper;
}

void CommonHelper::setNodeEvent(Node* node, bool movable, NodeCallback callback, bool swallow) {
  makeTouchable(node, Drag{movable}, Swallow{swallow},
                [callback = std::move(callback)](Node& target, TouchPhase phase, Touch& touch) {
                  if (callback) callback({&target, phase, &touch});
                });
}

void CommonHelper::addNodeEvent(Node* node, NodeCallback callback, bool swallow) {
  setNodeEvent(node, false, std::move(callback), swallow);
}

void CommonHelper::addNodeMoveEvent(Node* node, NodeCallback callback) {
  setNodeEvent(node, true, std::move(callback), true);
}

void CommonHelper::lockScreen() {
  if (findLockLayer()) return;
  if (Node* lock = addLockLayer(kTopOrder)) lock->setGlobalZOrder(kTopOrder);
}

Widget* CommonHelper::findViewByName(Node* root, const std::string& name, const Widget::TouchCallback& callback) {
  return StudioLayer::findViewByName<Widget>(root, name, callback);
}

void CommonHelper::addWidgetEvent(Widget* root, const std::string& name, const Widget::TouchCallback& callback) {
  if (Widget* widget = findViewByName(root, name)) {
    widget->setTouchCallback(callback);
  } else {
    logAssertion(format("there is no widget \"%s\"", name));
  }
}

void CommonHelper::widgetMarginTo(Widget* widget, float left, float top, float right, float bottom) {
  changeMargin(widget, {left, top, right, bottom}, [](float /*present*/, float given) { return given; });
}

void CommonHelper::widgetMarginBy(Widget* widget, float left, float top, float right, float bottom) {
  changeMargin(widget, {left, top, right, bottom}, std::plus());
}

// The new margin is worked out when the action is built, not when it runs, so a margin changed in
// between is overwritten. An offset of (10, 5) turns margins of 20 on all sides into left 30, top
// 15, right 10 and bottom 25. A null widget still gives a delay, so a sequence around it keeps its
// timing.
ActionPtr CommonHelper::widgetMoveBy(Widget* widget, float seconds, Vec2 offset) {
  if (!widget) return delay(seconds);
  const Margin& present = widget->getMargin();
  const Margin shifted{present.left + offset.x, present.top - offset.y, present.right - offset.x,
                       present.bottom + offset.y};
  if (seconds == 0) {
    widget->setMargin(shifted);
    // `exchange` hands over the offset and leaves zero behind, so the action returned below does
    // not move the widget a second time.
    widget->setPosition(widget->getPosition() + std::exchange(offset, {}));
  }
  return sequence({moveBy(seconds, offset), call(weakly(widget, [widget, shifted] { widget->setMargin(shifted); }))});
}

void CommonHelper::setPositionBy(Node* node, float dx, float dy) {
  if (node) node->setPosition(node->getPosition() + Vec2{dx, dy});
}

Rect CommonHelper::getNodeRect(const Node* node) {
  return node ? Rect{node->convertToWorldSpace({}), node->getContentSize()} : Rect{};
}

LayerColor* CommonHelper::createLayerColor(const Rect& rect, Color4B color) {
  LayerColor* layer = LayerColor::create(color);
  layer->setIgnoreAnchorPointForPosition(false);
  layer->setPosition(rect.origin);
  layer->setContentSize(rect.size);
  return layer;
}

void CommonHelper::setLayerColorCenterOfScreen(LayerColor* layer) {
  if (!layer) return;
  // The size must be set first, because the position below is half of it: a visible size of 800 by
  // 600 puts the middle at (400, 300).
  layer->setContentSize(Director::getInstance().getVisibleSize());
  layer->setAnchorPoint(kAnchorMiddle);
  layer->setIgnoreAnchorPointForPosition(false);
  layer->setPosition(layer->getContentCentre());
}

Sprite* CommonHelper::getScaleSprite(Sprite* sprite, float scale) {
  if (!sprite) return snapshot::scaled(nullptr, scale);
  // Anchor and position are read before the snapshot and written back after it, so the sprite
  // keeps its place whatever the drawing does to them.
  const Vec2 anchor = sprite->getAnchorPoint();
  const Vec2 position = sprite->getPosition();
  Sprite* copy = snapshot::scaled(sprite, scale);
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);
  return copy;
}

RenderTexture* CommonHelper::captureScreen(const std::vector<Node*>& nodes, Size size, bool keepScale) {
  return snapshot::centred(nodes, size, keepScale ? 1 : snapshot::scaleToCover(size));
}

void CommonHelper::addBoneEvent(Node* parent, Armature* armature, const std::string& boneName, NodeCallback callback) {
  Node* area = bones::createAreaOver(bones::require(armature, boneName));
  if (parent) parent->addChild(area);
  addNodeEvent(area, std::move(callback));
}

void CommonHelper::changeBoneSkin(Node* root, const std::string& child, const std::string& grandchild,
                                  const std::string& path) {
  const Node* parent = root ? root->getChildByName(child) : nullptr;
  // The cast gives null for a null pointer too, so a missing root, child or grandchild and a view
  // of another type all end in the assertion.
  if (auto* view = dynamic_cast<ImageView*>(parent ? parent->getChildByName(grandchild) : nullptr)) {
    view->loadTexture(path);
  } else {
    logAssertion(format("there is no image view \"%s/%s\"", child, grandchild));
  }
}

void CommonHelper::changeBoneSkin(Armature* armature, const std::string& boneName, const std::string& path) {
  changeBoneSkin(armature, boneName, Sprite::create(path));
}

void CommonHelper::changeBoneSkin(Armature* armature, const std::string& boneName, Sprite* sprite) {
  if (!armature) {
    logAssertion("The Armature is nullptr");
    return;
  }
  Bone* bone = armature->getBone(boneName);
  if (!bone) return;
  // Comes before the look at the display node, so that the test below sees display 0. A null
  // sprite, as from a picture that cannot be loaded, ends the work here with the bone on that
  // display.
  bone->changeDisplay(0);
  if (!sprite) return;
  // A skin already in place only takes over the sprite's frame; otherwise the sprite itself
  // becomes the display.
  if (auto* skin = dynamic_cast<Skin*>(bone->getDisplayNode())) {
    skin->setSpriteFrame(sprite->getSpriteFrame());
  } else {
    bones::showDisplay(*bone, sprite);
  }
}

void CommonHelper::hideBone(Armature* armature, const std::string& boneName) {
  setBoneOpacity(armature, boneName, 0);
}

void CommonHelper::showBone(Armature* armature, const std::string& boneName) {
  setBoneOpacity(armature, boneName, kOpaque);
}

void CommonHelper::startChain(Armature* armature, const std::string& first, std::deque<std::string> further) {
  if (!armature) return;
  // Without the end name, `find` gives the end and nothing is erased. With "a", "SequenceEnd",
  // "b", only "a" stays in the queue.
  further.erase(std::ranges::find(further, kChainEnd), further.end());
  // Queue, name and callback are all set before `play`, so an event raised during that call
  // already finds them.
  _pendingAnimations = std::move(further);
  _playingAnimation = first;
  armature->setMovementCallback(std::bind_front(&CommonHelper::continueChain, this));
  armature->play(first);
}

// An event moves the chain on only if it is the completion of the animation named in
// `_playingAnimation`. The empty queue is tested first: with "a" then "b", completing "a" starts
// "b" and empties the queue, and the next event of whatever kind ends the watch while "b" may
// still be playing.
void CommonHelper::continueChain(Armature& armature, MovementEventType event, const std::string& animation) {
  logLine("%s = %s, t = %d, size = %d", animation, _playingAnimation, static_cast<int>(event),
          _pendingAnimations.size());
  if (_pendingAnimations.empty()) {
    armature.setMovementCallback({});
    _playingAnimation.clear();
  } else if (animation == _playingAnimation && event == MovementEventType::Complete) {
    // Copied before `pop_front` destroys the entry.
    _playingAnimation = _pendingAnimations.front();
    _pendingAnimations.pop_front();
    armature.play(_playingAnimation);
  }
}

// The 32 places marked x take random letters, not hexadecimal digits; the dashes stay.
std::string CommonHelper::randomUUID(bool lowercase) {
  std::string identifier = "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx";
  for (char& letter : identifier) {
    if (letter != '-') letter = static_cast<char>(lowercase ? randomI('a', 'z') : randomI('A', 'Z'));
  }
  return identifier;
}

// `left` is a set of characters, any of which opens the piece, while `right` must match as a
// whole. In "a[b[cd]e" with "[" and "]", the opening is at 3 and the closing at 6, so the span of
// 3 less 1 gives the two letters "cd". If either edge is missing, the result is empty.
std::string CommonHelper::splitEdges(const std::string& text, const std::string& left, const std::string& right) {
  const std::size_t opening = text.find_last_of(left);
  if (opening == std::string::npos) return {};
  const std::size_t closing = text.find(right, opening + 1);
  if (closing == std::string::npos) return {};
  const std::size_t span = closing - opening;
  return text.substr(opening + 1, span >= right.size() ? span - right.size() : std::string::npos);
}

// An empty action schedules nothing but still gives a key. With a node the key is not registered
// anywhere, so the scheduler does not know it.
std::string CommonHelper::delayInvoked(float seconds, std::function<void()> action, Node* node) {
  std::string key = randomUUID(false);
  if (!action) return key;
  if (node) {
    node->runAction(after(seconds, std::move(action)));
    return key;
  }
  // Reseeding the generator can repeat a key, and a second timer of one key would take the first one's place.
  Scheduler& scheduler = Scheduler::getInstance();
  while (scheduler.isScheduled(*_timerOwner, key)) key = randomUUID(false);
  scheduler.schedule(*_timerOwner, key, Timing::once(seconds), [action = std::move(action)](float) { action(); });
  return key;
}

void CommonHelper::debugRect(const Rect& rect, Node* parent) const {
  // The running scene can be null as well, so the parent is tested after this fallback.
  if (!parent) parent = Director::getInstance().getRunningScene();
  if (!_debugging || !parent) return;
  LayerColor* marker = createLayerColor(rect, kMarkerColor);
  // With the corner as anchor the marker covers `rect` itself; a centred one would lie half its
  // size too far left and down.
  marker->setAnchorPoint({});
  parent->addChild(marker, kTopOrder);
  addNodeMoveEvent(marker, onNodeRelease([marker] {
                     const Rect box = marker->getBoundingBox();
                     logLine("Rect(%.01f, %.01f, %.01f, %.01f);", box.minX(), box.minY(), box.size.width,
                             box.size.height);
                   }));
}

// The position is the marker's centre: at (200, 200) it covers 150 to 250 both ways.
void CommonHelper::debugEnter(Vec2 position, Node* parent, std::function<void()> action) const {
  if (!_debugging || !parent) return;
  LayerColor* marker = createLayerColor({position, kEnterMarkerSize}, kMarkerColor);
  parent->addChild(marker, kTopOrder);
  addNodeEvent(marker, onNodeRelease(std::move(action)));
}

void CommonHelper::debugPosition(Node* node, Vec2 origin) const {
  if (!_debugging) return;
  addNodeMoveEvent(node, onNodeRelease([node, origin] {
                     // For an origin of (100, 50), a node dropped at (112, 47) logs "Vec2(12.00f,
                     // -3.00f)" after its name.
                     const Vec2 offset = node->getPosition() - origin;
                     logLine("%s: Vec2(%.2ff, %.2ff)", node->getName(), offset.x, offset.y);
                   }));
}

void CommonHelper::debugScale(Node* node, float step) const {
  if (!_debugging || !node) return;
  // The side serves as both place and sign: with a step of 0.1, the marker 35 left of the centre
  // takes 0.1 off the scale and the one 35 to the right adds it. Being 50 wide, they leave a gap
  // of 20 between them. As children of the node, they scale with it.
  for (const float side : {-1.f, 1.f}) {
    const Vec2 centre = node->getContentCentre() + Vec2{side * kScaleMarkerOffset, 0};
    LayerColor* marker = createLayerColor({centre, kScaleMarkerSize}, kMarkerColor);
    node->addChild(marker);
    addNodeEvent(marker, onNodeRelease([node, change = side * step] {
                   node->setScale(node->getScale() + change);
                   logLine("scaleX:%f, scaleY:%f", node->getScaleXY().x, node->getScaleXY().y);
                 }));
  }
}

}  // namespace velmaroth
