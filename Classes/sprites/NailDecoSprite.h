// A sticker that tells its owner when it is dropped on a target, or off the garment or card.
#pragma once

#include <functional>

#include "Classes/sprites/GestureSprite.h"
#include "Classes/sprites/StickerMask.h"

namespace velmaroth {

class NailDecoSprite final : public GestureSprite {
 public:
  /// Whether some sticker is held. While one is, no other can be picked up.
  static bool isHasDecoSelect;

  /// Null when the picture does not load. The sticker takes no touch until `setTouchEnable`.
  static NailDecoSprite* create(const std::string& path) { return make<NailDecoSprite>(path); }
  ~NailDecoSprite() override;
  bool init(const std::string& path);
  void initData(const std::string& path);

  /// Called when the sticker is released with the middle of its box off the `StickerMask`.
  std::function<void(Ref* sticker)> outOfAreaCallBack;
  /// Called once at most, when the last finger lifts inside the active rectangle.
  std::function<void()> dropInRectCallBack;

  const std::string& getImagePath() const { return _imagePath; }
  void setTouchEnable(bool enable);
  void setTouchBeginEffct(std::string path) { _touchBeginEffect = std::move(path); }
  /// In world space.
  void setactiveRect(const Rect& rect) { _activeRect = rect; }
  /// The sticker's scaled rectangle in world space, as if nothing were turned.
  Rect getViewRect() const;

  bool touchBegan(Touch& touch);
  void touchMoved(Touch& touch) { follow(touch); }
  void touchEnded(Touch& touch);
  void touchcancel(Touch& touch);

 private:
  void showHighlight();
  /// The middle of the sticker's box, in world space: what is judged to lie on the garment or card, or off it.
  Vec2 getMiddle() const;

  RefPtr<TouchListener> _touchListener;
  RefPtr<Sprite> _highlight;
  std::string _imagePath;
  Rect _activeRect;
  std::string _touchBeginEffect;
  std::optional<StickerMask> _maskImage;
};

}  // namespace velmaroth
