// The base of the stickers: a sprite that one finger drags, and that two fingers scale and turn.
#pragma once

#include <vector>

#include "engine/scene/Sprite.h"

namespace velmaroth {

class GestureSprite : public Sprite {
 public:
  // The bounds of a pinch. Where they cross, the maximum wins.
  float getMinScale() const { return _minScale; }
  void setMinScale(float scale) { _minScale = scale; }
  float getMaxScale() const { return _maxScale; }
  void setMaxScale(float scale) { _maxScale = scale; }

  /// Moves the anchor to a world point, and leaves the sprite where it is on the screen.
  virtual void achorMagic(Vec2 worldPoint);

 protected:
  /// Adds a faint, hidden copy of the picture that is drawn over everything else.
  Sprite* addGhost();
  bool isHeld() const { return !_touches.empty(); }
  /// Takes a first finger that is in the box that the sprite is drawn in on the screen, and a second one anywhere;
  /// gives whether this one was taken.
  bool grab(Touch& touch);
  /// Drags by all the way that the finger has come since it was last followed, or pinches when two fingers are down.
  void follow(const Touch& touch);
  /// Gives whether that was the last finger to hold the sprite.
  bool letGo(Touch& touch);
  void letGoOfAll() { _touches.clear(); }

 private:
  /// How things stood when the pinch began.
  struct Pinch {
    Vec2 span;
    float scale = 1;
    float rotation = 0;
  };

  /// From the first finger to the second.
  Vec2 getSpan() const { return _touches.back()->getLocation() - _touches.front()->getLocation(); }
  void startPinch() { _pinch = {getSpan(), getScale(), getRotation()}; }
  void pinch();

  float _minScale = 0.3f;
  float _maxScale = 1.2f;
  std::vector<RefPtr<Touch>> _touches;  ///< oldest first
  Vec2 _followedTo;                     ///< of the finger that drags
  Pinch _pinch;
};

}  // namespace velmaroth
