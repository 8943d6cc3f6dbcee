/*
 * Keeps a map of the fingers that are down and a queue of their events. Mouse, made-up and screen
 * input all end in begin, move and finish, which change the map and queue the matching event
 * together. The host's calls fill the queue, and takeFrame empties it as far as one frame allows.
 * The mouse's second finger is down only while its first is, so the first must be begun before it
 * and the two are finished together.
 */
#include "desktop/Fingers.h"

#include <algorithm>
#include <utility>

namespace velmaroth::desktop {

void Fingers::pressButton(Vec2 point) {
  _reportedHeld = true;
  beginButton(point);
}

void Fingers::movePointer(Vec2 point) {
  _pointer = point;
  move(_down.contains(kSecond) ? kSecond : kFirst, point + _grip);
}

void Fingers::releaseButton() {
  _reportedHeld = false;
  // A press that was neither reported nor felt was a click between two frames.
  if (std::exchange(_nextPressUnreported, false) && !std::exchange(_pressElsewhere, false) && !isButtonDown()) {
    beginButton(_pointer);
  }
  finishButton(TouchPhase::Ended);
}

void Fingers::deliverPress(Vec2 point) {
  if (_reportedHeld) beginButton(point);
}

void Fingers::feelButton(bool held, std::optional<Vec2> pointer) {
  if (!held) {
    _pressElsewhere = false;
    if (_pressMadeUp) finishButton(TouchPhase::Ended);
    return;
  }
  if (!_nextPressUnreported || isButtonDown() || _pressElsewhere || isScreenTouched()) return;
  if (!pointer) {
    _pressElsewhere = true;
    return;
  }
  _nextPressUnreported = false;
  beginButton(*pointer);
  // Set after beginButton, because that passes through finish, which clears the flag. It stays
  // false when begin refused the point, as there is then no finger to end.
  _pressMadeUp = isButtonDown();
}

void Fingers::addSecondFinger() {
  if (!_down.contains(kFirst) || _down.contains(kSecond)) return;
  const Vec2 first = _down.at(kFirst).point;
  const Vec2 gap{kSecondFingerGap, 0};
  // On a screen 320 wide, a first finger at x 100 puts the second at 180; one at 300 puts it at
  // 220, as 380 lies outside.
  const Vec2 second = _screen.contains(first + gap) ? first + gap : first - gap;
  _grip = second - _pointer;
  begin(kSecond, second);
}

void Fingers::liftSecondFinger() {
  if (!_down.contains(kSecond)) return;
  finish(kSecond, TouchPhase::Ended);
  // With the first finger left at x 100 and the pointer now at 110, the grip is -10, so moving the
  // pointer to 115 takes the finger to 105 without a jump.
  _grip = _down.at(kFirst).point - _pointer;
}

void Fingers::setHidden(bool hidden) {
  _hidden = hidden;
  if (hidden) cancelAll();
}

void Fingers::touch(TouchPhase phase, std::int64_t id, Vec2 point) {
  const Key key{Source::Screen, id};
  if (phase == TouchPhase::Began) {
    if (_pressMadeUp) finishButton(TouchPhase::Cancelled);
    begin(key, point);
  } else if (phase == TouchPhase::Moved) {
    move(key, point);
  } else {
    finish(key, phase);
  }
}

void Fingers::cancelAll() {
  while (!_down.empty()) finish(_down.begin()->first, TouchPhase::Cancelled);
}

std::vector<TouchEvent> Fingers::takeFrame() {
  std::vector<TouchEvent> events;
  for (; !_waiting.empty(); _waiting.pop_front()) {
    const TouchEvent& next = _waiting.front();
    const auto movesItToo = [&](const TouchEvent& taken) {
      return taken.phase == TouchPhase::Moved && taken.finger == next.finger;
    };
    // Stops rather than skips, to keep the order. Of move, end, begin, move for finger 0, the
    // first three go out now and the last move waits for the next frame.
    if (next.phase == TouchPhase::Moved && std::ranges::any_of(events, movesItToo)) break;
    events.push_back(next);
  }
  return events;
}

void Fingers::beginButton(Vec2 point) {
  _pointer = point;
  _grip = {};
  finish(kSecond, TouchPhase::Cancelled);
  begin(kFirst, point);
}

void Fingers::begin(Key key, Vec2 point) {
  finish(key, TouchPhase::Cancelled);
  if (_hidden || !_screen.contains(point)) return;
  // Takes the lowest free number: with 0 and 2 down, the new finger is 1.
  int number = 0;
  while (std::ranges::any_of(_down, [&](const auto& other) { return other.second.number == number; })) ++number;
  _down[key] = {number, point};
  _waiting.push_back({TouchPhase::Began, number, point});
}

void Fingers::move(Key key, Vec2 point) {
  const auto found = _down.find(key);
  if (found == _down.end()) return;
  Finger& finger = found->second;
  finger.point = keepOnScreen(point);
  // Only this finger's latest waiting event counts. If it is a move, it takes the new point; after
  // a begin, the move needs an event of its own.
  const auto last = std::ranges::find(_waiting.rbegin(), _waiting.rend(), finger.number, &TouchEvent::finger);
  if (last != _waiting.rend() && last->phase == TouchPhase::Moved) {
    last->point = finger.point;
  } else {
    _waiting.push_back({TouchPhase::Moved, finger.number, finger.point});
  }
}

void Fingers::finish(Key key, TouchPhase phase) {
  if (key == kFirst) _pressMadeUp = false;
  // A key that is not down yields an empty node, so finishing it queues nothing and callers need
  // not check first.
  if (const auto lifted = _down.extract(key))
    _waiting.push_back({phase, lifted.mapped().number, lifted.mapped().point});
}

void Fingers::finishButton(TouchPhase phase) {
  finish(kSecond, phase);
  finish(kFirst, phase);
}

bool Fingers::isScreenTouched() const {
  return std::ranges::any_of(_down, [](const auto& finger) { return finger.first.first == Source::Screen; });
}

Vec2 Fingers::keepOnScreen(Vec2 point) const {
  return {std::clamp(point.x, _screen.minX(), _screen.maxX()), std::clamp(point.y, _screen.minY(), _screen.maxY())};
}

}  // namespace velmaroth::desktop
