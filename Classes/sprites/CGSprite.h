// A sprite that can be tapped, held and dragged, and tells its owner of touches and of the rects that it nears.
#pragma once

#include "Classes/sprites/touch/PushBack.h"
#include "Classes/sprites/touch/ResponseRectSprite.h"
#include "engine/graphics/Image.h"

namespace velmaroth {

class CGSprite final : public ResponseRectSprite, public PushBack {
 public:
  enum class TouchEventType {
    Began = 0,
    Click = 1,
    LongTouch = 2,
    Moved = 3,
    Ended = 4,
    EndedInside = 5,
    EndedOutside = 6,
    Cancelled = 7
  };

  /// A click and a long touch come without a touch.
  std::function<void(CGSprite&, TouchEventType, Touch*)> touchEventCallback;

  CGSprite() : PushBack(this) {}
  static CGSprite* create(const std::string& path) { return make<CGSprite>(path); }
  bool init(const std::string& path);

  void initImageData(const std::string& path) { _image = Image::load(path); }
  /// The pixels that touches are tested against change only while the sprite is pixel-able.
  void setTextureAndImage(const std::string& path);
  /// The point is in the sprite's own space.
  bool isTouchInImage(Vec2 point) const;

  /// Whether a touch begins only where the picture shows. Such a sprite sends no clicks.
  bool getPixelAble() const { return _pixelAble; }
  void setPixelAble(bool pixelAble) { _pixelAble = pixelAble; }
  /// Kept for the owner.
  Vec2 getOriginPos() const { return _originPos; }
  void setOriginPos(Vec2 position) { _originPos = position; }
  /// From the sprite's centre to a rect's.
  float getCloseDistance() const { return _closeDistance; }
  void setCloseDistance(float distance) { _closeDistance = distance; }

  using ResponseRectSprite::isContainRect;
  /// The id of the first rect that is close.
  int isContainRect() const;
  void checkRectCloseEvent();

  bool touchBegan(Touch& touch);
  void touchMoved(Touch& touch);
  void touchEnded(Touch& touch);
  void touchCanceled(Touch& touch);
  void longTouchCall(float /*seconds*/) { send(TouchEventType::LongTouch, nullptr); }
  void clickCall(float seconds);

 private:
  void send(TouchEventType event, Touch* touch) { notify(touchEventCallback, *this, event, touch); }
  /// Gives whether the end of the touch is to be reported.
  bool finishTouch();

  RefPtr<Image> _image;
  Vec2 _originPos;
  Vec2 _startPosition;
  float _closeDistance = 50;
  int _closeId = kNoRect;
  bool _pixelAble = false;
  bool _touchEnded = false;
};

}  // namespace velmaroth
