// A tag sticker, which shrinks away when it is released wholly outside its rectangle.
#pragma once

#include "Classes/sprites/GestureSprite.h"

namespace velmaroth {

class MoveScaleSprite final : public GestureSprite {
 public:
  /// Null when the picture does not load.
  static MoveScaleSprite* create(const std::string& path) { return make<MoveScaleSprite>(path); }
  bool init(const std::string& path);

  /// Also logs the point, in the sprite's own space.
  void achorMagic(Vec2 worldPoint) override;

  /// Kept for the owner: the sprite itself does not consult it.
  bool getIsEndShow() const { return _isEndShow; }
  void setIsEndShow(bool show) { _isEndShow = show; }
  bool getIsAllowTouch() const { return _isAllowTouch; }
  void setIsAllowTouch(bool allow) { _isAllowTouch = allow; }
  /// Whether a faint copy shows over everything while the sprite is held, so that no clipping hides it.
  bool getIsClipe() const { return _isClipe; }
  void setIsClipe(bool clipped) { _isClipe = clipped; }
  /// In world space. A release keeps the sprite while any of the box that it is drawn in touches it.
  const Rect& getActiveRect() const { return _activeRect; }
  void setActiveRect(const Rect& rect) { _activeRect = rect; }

 private:
  bool onTouchBegan(Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(Touch& touch);

  bool _isEndShow = true;
  bool _isAllowTouch = true;
  bool _isClipe = false;
  Rect _activeRect{{139, 286}, {366, 500}};
  Vec2 _lastActedOn;
  RefPtr<Sprite> _ghost;
};

}  // namespace velmaroth
