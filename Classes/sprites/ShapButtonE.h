// A button in the shape of its picture: it takes a touch only where the picture shows.
#pragma once

#include "Classes/sprites/touch/TouchHandling.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Sprite.h"

namespace velmaroth {

class ShapButtonE final : public Sprite, public OwnerData {
 public:
  /// The end of a touch is judged by the button's box, not by its pixels.
  enum class TouchEventType {
    Began = 0,
    LongTouch = 1,
    Moved = 2,
    Ended = 3,
    EndedOutside = 4,
    EndedInside = 5,
    Cancelled = 6
  };

  std::function<void(ShapButtonE&, TouchEventType)> touchEventCallback;

  static ShapButtonE* create(const std::string& path) { return make<ShapButtonE>(path); }
  bool init(const std::string& path);

  void initImageData(const std::string& path) { _image = Image::load(path); }
  void setTextureAndImageData(const std::string& path);
  bool isTouchInImage(const Touch& touch) const;

  float getLongTouchTime() const { return _longTouchSeconds; }
  void setLongTouchTime(float seconds) { _longTouchSeconds = seconds; }

  bool onTouchBegan(Touch& touch);
  void onTouchMoved(Touch& /*touch*/) { send(TouchEventType::Moved); }
  void onTouchEnded(Touch& touch);
  void onTouchCanceled(Touch& touch);
  void longTouchCall(float /*seconds*/) { send(TouchEventType::LongTouch); }

 private:
  void send(TouchEventType event) { notify(touchEventCallback, *this, event); }

  RefPtr<Image> _image;
  float _longTouchSeconds = 0.3f;
};

}  // namespace velmaroth
