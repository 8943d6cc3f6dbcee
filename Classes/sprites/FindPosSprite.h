// A layout aid: a sprite that is dragged about the screen and logs its position when it is let go.
#pragma once

#include <functional>

#include "engine/input/Touch.h"
#include "engine/scene/Sprite.h"

namespace velmaroth {

class FindPosSprite final : public Sprite {
 public:
  using Callback = std::function<void()>;

  /// Never null: when the picture does not load, the sprite shows nothing.
  static FindPosSprite* create(const std::string& path);
  static FindPosSprite* createWithSpriteFrame(const SpriteFrame& frame);
  void initTouchEvent();

  void setEnable(bool enabled) { _enabled = enabled; }
  void setMoveCallback(Callback callback) { _onMove = std::move(callback); }
  void setEndCallback(Callback callback) { _onEnd = std::move(callback); }
  /// With this callback the sprite stays where it is, and a release calls it in place of the end callback.
  void setClickCallback(Callback callback) { _onClick = std::move(callback); }

  bool onTouchBegan(Touch& touch);
  void onTouchMoved(Touch& touch);
  void onTouchEnded(Touch& touch);

 private:
  Callback _onMove;
  Callback _onEnd;
  Callback _onClick;
  Rect _range;
  int _orderAtStart = 0;
  bool _enabled = true;
};

}  // namespace velmaroth
