/*
 * Asks listeners about a new touch in the reverse of drawing order and notes under its finger
 * which of them claimed it; moves and the end then go to those claims. Callbacks may reshape the
 * tree or the list of fingers, so the code works on copies, looks fingers up again and removes a
 * finger before telling its claims.
 */
#include "engine/input/TouchDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace velmaroth {

TouchDispatcher& TouchDispatcher::getInstance() {
  static auto* instance = new TouchDispatcher;
  return *instance;
}

void TouchDispatcher::collect(Node& node, std::vector<Claim>& backToFront) {
  const auto& children = node.getChildren();
  auto child = children.begin();
  // The same walk as `Node::drawSubtree`, relying on children being sorted by local order.
  for (; child != children.end() && (*child)->getLocalZOrder() < 0; ++child) collect(**child, backToFront);
  for (const auto& listener : node.getTouchListeners()) backToFront.push_back({&node, listener});
  for (; child != children.end(); ++child) collect(**child, backToFront);
}

void TouchDispatcher::begin(Node& scene, int finger, Vec2 point) {
  // Ends an earlier touch of the same id first, so that `find` does not meet the old one.
  cancel(finger);
  const auto touch = RefPtr<Touch>::adopt(new Touch(finger, point));
  _fingers.push_back({touch, {}});

  std::vector<Claim> candidates;
  collect(scene, candidates);
  // The stable sort keeps drawing order among equals: A(0), B(1), C(0) becomes A, C, B and is
  // asked as B, C, A.
  std::ranges::stable_sort(candidates, {}, [](const Claim& claim) { return claim.node->getGlobalZOrder(); });
  std::ranges::reverse(candidates);
  for (const Claim& candidate : candidates) {
    const RefPtr<Node> node = candidate.node.get();
    TouchListener& listener = *candidate.listener;
    // Checked afresh for each candidate, since an earlier `onBegan` may have removed the node or
    // disabled the listener.
    if (!node || !node->isRunning() || !listener.isEnabled() || !listener.onBegan ||
        (listener.claimsAt && !listener.claimsAt(point)) || !listener.onBegan(*touch))
      continue;
    // `onBegan` may itself have cancelled the finger or taken the node off the stage. The claim is
    // then not kept, and the listener hears its cancel at once.
    if (Finger* down = find(finger); down && node->isRunning()) {
      down->claims.push_back(candidate);
    } else {
      deliver(candidate, *touch, TouchPhase::Cancelled);
    }
    if (listener.isSwallowing()) break;
  }
}

void TouchDispatcher::move(int finger, Vec2 point) {
  const Finger* down = find(finger);
  if (!down || down->touch->getLocation() == point) return;
  const RefPtr<Touch> touch = down->touch;
  touch->moveTo(point);
  // A callback may cancel claims or whole fingers, so the finger is looked up afresh each time.
  for (std::size_t i = 0; (down = find(finger)) != nullptr && i < down->claims.size(); ++i) {
    // The claim is copied, as the callback may clear or destroy the stored one.
    deliver(Claim(down->claims[i]), *touch, TouchPhase::Moved);
  }
}

void TouchDispatcher::end(int finger, Vec2 point) {
  if (const Finger* down = find(finger)) down->touch->moveTo(point);
  finish(finger, TouchPhase::Ended);
}

void TouchDispatcher::cancel(int finger) {
  finish(finger, TouchPhase::Cancelled);
}

void TouchDispatcher::cancelAll() {
  while (!_fingers.empty()) cancel(_fingers.front().touch->getId());
}

void TouchDispatcher::cancelFor(Node& node) {
  std::vector<std::pair<Claim, RefPtr<Touch>>> cancelled;
  for (Finger& finger : _fingers) {
    for (Claim& claim : finger.claims) {
      // The slot is emptied, not erased, so that a `move` in progress keeps its index; `deliver`
      // ignores the null node. Callbacks wait until the walk is over because they may change
      // `_fingers`.
      if (claim.node == &node) cancelled.emplace_back(std::exchange(claim, {}), finger.touch);
    }
  }
  for (const auto& [claim, touch] : cancelled) deliver(claim, *touch, TouchPhase::Cancelled);
}

TouchDispatcher::Finger* TouchDispatcher::find(int finger) {
  const auto found = std::ranges::find(_fingers, finger, [](const Finger& down) { return down.touch->getId(); });
  return found == _fingers.end() ? nullptr : &*found;
}

void TouchDispatcher::finish(int finger, TouchPhase phase) {
  Finger* down = find(finger);
  if (!down) return;
  // Taken off the list before any callback, so one that cancels this finger again finds nothing
  // and no claim is ended twice.
  const Finger lifted = std::move(*down);
  _fingers.erase(_fingers.begin() + (down - _fingers.data()));
  for (const Claim& claim : lifted.claims) deliver(claim, *lifted.touch, phase);
}

void TouchDispatcher::deliver(const Claim& claim, Touch& touch, TouchPhase phase) {
  const RefPtr<Node> node = claim.node.get();
  if (!node) return;
  const TouchListener& listener = *claim.listener;
  // When this is false, moves are dropped and even a normal end arrives as `onCancelled`.
  const bool listening = listener.isEnabled() && node->isRunning();
  if (phase == TouchPhase::Moved) {
    if (listening && listener.onMoved) listener.onMoved(touch);
  } else if (const auto& last = phase == TouchPhase::Ended && listening ? listener.onEnded : listener.onCancelled) {
    last(touch);
  }
}

}  // namespace velmaroth
