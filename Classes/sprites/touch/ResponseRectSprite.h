// A sprite that is dragged over numbered rectangles in world space, and reports how it stands to them.
#pragma once

#include <vector>

#include "Classes/sprites/touch/DragRule.h"
#include "Classes/sprites/touch/TouchHandling.h"
#include "engine/animation/Bone.h"
#include "engine/scene/Sprite.h"

namespace velmaroth {

class ResponseRectSprite : public Sprite, public DragRule, public OwnerData {
 public:
  enum class RectEventType {
    Entered = 0,
    Inside = 1,    ///< on every move
    EveryNth = 2,  ///< after every (response count + 1)-th `Inside`
    EndedInside = 3,
    Left = 4,  ///< with the id that was entered
    Close = 5,
    Far = 6,
  };
  static constexpr int kNoRect = -1;

  std::function<void(ResponseRectSprite&, int id, RectEventType)> rectEventCallback;

  /// The master switch of all touch handling.
  bool getEventAble() const { return _eventAble; }
  void setEventAble(bool eventAble) { _eventAble = eventAble; }
  int getResponsCount() const { return _responseCount; }
  void setResponsCount(int count) { _responseCount = count; }
  /// The point that is tested against the rects, in fractions of the content size.
  Vec2 getResponsePoint() const { return _responsePoint; }
  void setResponsePoint(Vec2 point) { _responsePoint = point; }
  /// The response point in world space, with the parent where it stood when the sprite entered the scene.
  Vec2 getJudgePosition() const;

  // A rect's id is its place in the list. A rect that is there already is not added again.
  void addResponseRect(const Rect& rect);
  void addResponseRectByNode(Node* node);
  void addResponseRectByBone(const Bone* bone);
  void removeAllRect() { _rects.clear(); }
  void removeRectById(int id);
  /// The node that the rect was taken from, or null.
  Node* getRectNodeById(int id) const { return isId(id) ? _rects[id].node.get() : nullptr; }
  /// Forgets the node and keeps the rect.
  void removeRectNodeById(int id);
  bool isContainRect(const Rect& rect) const;
  /// The id of the first rect that contains the point.
  int isInRect(Vec2 point) const;

  void onEnter() override;

 protected:
  int findRect(const std::function<bool(const Rect&)>& matches) const;
  void dragWith(const Touch& touch) { follow(*this, touch, convertToParentSpace(touch.getPreviousLocation())); }
  void report(int id, RectEventType event) { notify(rectEventCallback, *this, id, event); }
  void reportRectsAfterMove();
  void reportRectAtEnd();

 private:
  struct Entry {
    Rect rect;
    WeakPtr<Node> node;
  };

  bool isId(int id) const { return id >= 0 && id < std::ssize(_rects); }
  bool addIfNew(const Rect& rect, Node* node);

  std::vector<Entry> _rects;
  int _enteredId = kNoRect;
  int _insideCount = 0;
  int _responseCount = 0;
  Vec2 _responsePoint;
  Vec2 _parentOrigin;
  bool _eventAble = true;
};

}  // namespace velmaroth
