/*
 * Connects a swallowing touch listener to the gesture base, and decides at the last release
 * whether the sticker stays. The ghost made in `init` is shown by a successful grab and hidden
 * when no finger is left.
 */
#include "Classes/sprites/MoveScaleSprite.h"

#include "engine/action/Actions.h"
#include "engine/core/Log.h"

namespace velmaroth {
namespace {

constexpr int kGhostTag = 100;
constexpr float kSmallestMove = 10;  // a resting finger trembles by less
constexpr float kShrinkSeconds = 0.2f;
constexpr float kShrinkFactor = 0.01f;

}  // namespace

bool MoveScaleSprite::init(const std::string& path) {
  if (!Sprite::init(path)) return false;
  _ghost = addGhost();
  _ghost->setTag(kGhostTag);

  TouchListener& listener = addTouchListener(Swallow::Yes);
  listener.onBegan = [this](Touch& touch) { return onTouchBegan(touch); };
  listener.onMoved = [this](const Touch& touch) { onTouchMoved(touch); };
  // A cancelled touch counts as a release, so it can remove the sticker too.
  listener.onEnded = listener.onCancelled = [this](Touch& touch) { onTouchEnded(touch); };
  return true;
}

void MoveScaleSprite::achorMagic(Vec2 worldPoint) {
  const Vec2 local = convertToNodeSpace(worldPoint);
  logLine("%f, %f", local.x, local.y);
  GestureSprite::achorMagic(worldPoint);
}

bool MoveScaleSprite::onTouchBegan(Touch& touch) {
  if (!_isAllowTouch || !grab(touch)) return false;
  _ghost->setVisible(_isClipe);
  return true;
}

void MoveScaleSprite::onTouchMoved(const Touch& touch) {
  const Vec2 moved = touch.getLocation() - _lastActedOn;
  // A skipped move is not lost, because the base remembers the last point it followed. After
  // acting at x = 100, a move to 106 is skipped and one to 112 drags by the full 12.
  if (std::abs(moved.x) < kSmallestMove && std::abs(moved.y) < kSmallestMove) return;
  _lastActedOn = touch.getLocation();
  follow(touch);
}

void MoveScaleSprite::onTouchEnded(Touch& touch) {
  // While another finger still holds the sticker, its place is not judged.
  if (!letGo(touch)) return;
  _ghost->setVisible(false);
  if (getWorldBox().intersects(_activeRect)) return;
  runAction(sequence({scaleBy(kShrinkSeconds, kShrinkFactor), removeSelf()}));
}

}  // namespace velmaroth
