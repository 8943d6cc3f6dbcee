/*
 * Keeps a list of rectangles and tests one point of the sprite against them as it is dragged. The
 * parent's origin, taken on entering the scene, brings that point into world space. `_enteredId`
 * carries over from move to move and decides between entering, staying and leaving.
 */
#include "Classes/sprites/touch/ResponseRectSprite.h"

#include "engine/core/Log.h"

namespace velmaroth {
namespace {

Rect contentInWorld(const Node& node) {
  return node.getNodeToWorldTransform().boxOf({{}, node.getContentSize()});
}

}  // namespace

void ResponseRectSprite::onEnter() {
  Sprite::onEnter();
  if (getParent()) _parentOrigin = contentInWorld(*getParent()).origin;
}

Vec2 ResponseRectSprite::getJudgePosition() const {
  // With a height of 50, an anchor at 0.5 and a response point at 1, the point lies 25 above the
  // position. Scale is not counted.
  return getPosition() + getContentSize().at(_responsePoint - getAnchorPoint()) + _parentOrigin;
}

bool ResponseRectSprite::addIfNew(const Rect& rect, Node* node) {
  if (isContainRect(rect)) return false;
  _rects.push_back({rect, node});
  return true;
}

void ResponseRectSprite::addResponseRect(const Rect& rect) {
  if (!addIfNew(rect, nullptr)) logLine("This rect is already exist. Please do not add it again!");
}

void ResponseRectSprite::addResponseRectByNode(Node* node) {
  // The rectangle is a snapshot that does not follow the node. If it is known already, the earlier
  // entry keeps its own node.
  if (node) addIfNew(contentInWorld(*node), node);
}

void ResponseRectSprite::addResponseRectByBone(const Bone* bone) {
  if (bone && bone->getDisplayNode()) addIfNew(bone->getDisplayArea(), nullptr);
}

void ResponseRectSprite::removeRectById(int id) {
  // Later ids move down by one: after removing 1, the rect that was 2 is 1.
  if (isId(id)) _rects.erase(_rects.begin() + id);
}

void ResponseRectSprite::removeRectNodeById(int id) {
  if (isId(id)) _rects[id].node = nullptr;
}

int ResponseRectSprite::findRect(const std::function<bool(const Rect&)>& matches) const {
  for (int id = 0; isId(id); ++id) {
    if (matches(_rects[id].rect)) return id;
  }
  return kNoRect;
}

bool ResponseRectSprite::isContainRect(const Rect& rect) const {
  return findRect([&rect](const Rect& known) { return known == rect; }) != kNoRect;
}

int ResponseRectSprite::isInRect(Vec2 point) const {
  return findRect([point](const Rect& rect) { return rect.contains(point); });
}

void ResponseRectSprite::reportRectsAfterMove() {
  if (!rectEventCallback) return;
  int id = isInRect(getJudgePosition());
  if (id == kNoRect) {
    // The id is cleared before the callback runs, so the callback already finds the sprite
    // outside.
    if (_enteredId != kNoRect) report(std::exchange(_enteredId, kNoRect), RectEventType::Left);
    return;
  }
  if (_enteredId == kNoRect) {
    _enteredId = id;
    report(id, RectEventType::Entered);
    // The owner may have answered by moving the sprite or removing the rect.
    id = isInRect(getJudgePosition());
    if (id == kNoRect) return;
  }
  report(id, RectEventType::Inside);
  // With a response count of 2, the third `Inside` is followed by `EveryNth`. Leaving a rect does
  // not restart the count.
  if (_insideCount++ < _responseCount) return;
  _insideCount = 0;
  report(id, RectEventType::EveryNth);
}

void ResponseRectSprite::reportRectAtEnd() {
  if (const int id = isInRect(getJudgePosition()); id != kNoRect) report(id, RectEventType::EndedInside);
}

}  // namespace velmaroth
