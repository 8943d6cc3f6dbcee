/*
 * Keeps one offset along the chosen axis and derives the places of the inner area and the bar from
 * it in `setOffset`. Touches come from the view itself through `onTouch` or from widgets inside
 * through `onInnerTouch`, and both lead to `drag`, which follows a single finger. Moves shift the
 * offset and are noted with their times; the release turns them into a speed, and `scrollTo`
 * glides on from there.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/device/Device.h"
#include "engine/scene/Layer.h"

namespace velmaroth {
namespace {

constexpr int kGlideTag = 1;
constexpr std::size_t kMovesKept = 6;
constexpr float kRestSeconds = 0.1f;  // a finger that stood still this long throws nothing
constexpr float kFastestThrow = 2500;
constexpr float kGlideSeconds = 0.6f;
constexpr float kSpringSeconds = 0.25f;
constexpr float kOverPull = 0.3f;  // of the view's length
constexpr float kBarThickness = 5;
constexpr Color4B kBarColor{0, 0, 0, 70};

}  // namespace

ScrollView::ScrollView() : _bar(LayerColor::create(kBarColor)) {
  setClipping(true);
  setTouchEnabled(true);
  _inner->setCascadeOpacity(true);
  addChild(_inner);
  addChild(_bar, 1);
}

void ScrollView::setInnerSize(Size size) {
  _innerSize = size;
  const Size view = getContentSize();
  // Being at least as large as the view keeps the range from going below 0, which the clamps need.
  _inner->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
  setOffset(std::clamp(_offset, 0.f, getRange()));
}

void ScrollView::setContentSize(Size size) {
  Layout::setContentSize(size);
  // `_innerSize` holds the size asked for, not the enlarged one, so the inner area can shrink
  // again with the view.
  setInnerSize(_innerSize);
}

void ScrollView::setDirection(Direction direction) {
  _direction = direction;
  setInnerSize(_innerSize);
}

float ScrollView::getRange() const {
  return alongAxis(_inner->getContentSize() - getContentSize());
}

void ScrollView::setOffset(float offset) {
  _offset = offset;
  const Size view = getContentSize();
  const float range = getRange();
  // A view of 200 on content of 800 gives a share of 0.25 and a bar of 50. At the far end, offset
  // 600, the bar starts at 150 and ends flush with the view.
  const float share = range > 0 ? alongAxis(view) / alongAxis(_inner->getContentSize()) : 0;
  const float barLength = alongAxis(view) * share;
  if (_direction == Direction::Horizontal) {
    _inner->setPosition({-offset, 0});
    _bar->setContentSize({barLength, kBarThickness});
    _bar->setPosition({offset * share, 0});
  } else {
    // At offset 0 the inner area hangs down by the whole range, so the tops meet; at the far end
    // the bottoms do.
    _inner->setPosition({0, offset - range});
    _bar->setContentSize({kBarThickness, barLength});
    _bar->setPosition({view.width - kBarThickness, (range - offset) * share});
  }
}

void ScrollView::scrollTo(float offset, float seconds, Easing easing) {
  _inner->stopActionByTag(kGlideTag);
  const float to = std::clamp(offset, 0.f, getRange());
  if (seconds <= 0) {
    setOffset(to);
    onScrollEnded();
    return;
  }
  // The range is asked for at every step, as the content may shrink during the glide.
  const auto glide = [this, from = _offset, to](float t) { setOffset(std::lerp(from, std::min(to, getRange()), t)); };
  _inner->runAction(sequence({eased(easing, tween(seconds, glide)), call([this] { onScrollEnded(); })}), kGlideTag);
}

bool ScrollView::isGliding() const {
  return _inner->isRunningAction(kGlideTag);
}

void ScrollView::onTouch(TouchPhase phase, Touch& touch) {
  drag(phase, touch);
}

bool ScrollView::onInnerTouch(TouchPhase phase, Touch& touch) {
  if (phase == TouchPhase::Began && !_finger) _draggingFromInside = false;
  if (phase == TouchPhase::Moved && _finger == &touch) {
    // Once past the threshold this stays true, so a finger that comes back near its start is still
    // dragging.
    _draggingFromInside |= touch.getLocation().distance(touch.getStartLocation()) > kDragThreshold;
    if (!_draggingFromInside) return false;
  }
  // Settled before `drag`, which forgets the finger on release.
  const bool takesOver = _finger == &touch && _draggingFromInside;
  // A drag under way is followed to its end even if touches are disabled meanwhile.
  if (isTouchEnabled() || _finger) drag(phase, touch);
  return takesOver;
}

void ScrollView::drag(TouchPhase phase, Touch& touch) {
  if (phase == TouchPhase::Began && !_finger) {
    _finger = &touch;
    _inner->stopActionByTag(kGlideTag);
    _moves.clear();
    // Only restarts the clock, so that the first move is timed from the touch.
    lapSeconds();
  } else if (_finger != &touch) {
    return;
  } else if (phase == TouchPhase::Moved) {
    handleMoveLogic(touch);
  } else {
    _finger = nullptr;
    handleReleaseLogic(releaseSpeed());
  }
}

Vec2 ScrollView::getLocalDelta(const Touch& touch) const {
  return convertToNodeSpace(touch.getLocation()) - convertToNodeSpace(touch.getPreviousLocation());
}

void ScrollView::handleMoveLogic(Touch& touch) {
  dragBy(getLocalDelta(touch) * (isOutOfBoundary() ? 0.5f : 1));
}

void ScrollView::dragBy(Vec2 delta) {
  _inner->stopActionByTag(kGlideTag);
  // A view 400 long can be pulled 120 past either end.
  const float slack = _bounce ? alongAxis(getContentSize()) * kOverPull : 0;
  setOffset(std::clamp(_offset + toOffset(delta), -slack, getRange() + slack));
  if (_moves.size() == kMovesKept) _moves.pop_front();
  _moves.push_back({delta, lapSeconds()});
}

void ScrollView::handleReleaseLogic(float speed) {
  // The cubic curve starts at three times its mean speed, so the glide takes up exactly where the finger left off.
  const float resting = _offset + speed * kGlideSeconds / 3;
  if (isOutOfBoundary() || speed != 0) scrollTo(resting, isOutOfBoundary() ? kSpringSeconds : kGlideSeconds);
}

float ScrollView::lapSeconds() {
  const auto now = Device::current().now();
  return std::chrono::duration<float>(now - std::exchange(_lastMove, now)).count();
}

float ScrollView::releaseSpeed() {
  float distance = 0;
  float seconds = 0;
  for (const Move& move : _moves) {
    distance += toOffset(move.delta);
    seconds += move.seconds;
  }
  // Guards the division below, and the lap since the last move shows whether the finger had come
  // to a stop.
  if (seconds <= 0 || lapSeconds() > kRestSeconds) return 0;
  return std::clamp(distance / seconds, -kFastestThrow, kFastestThrow);
}

}  // namespace velmaroth
