// The love letter itself: the card, the decorations that lie on it, and the canvas that takes its paint.
#pragma once

#include "Classes/component/FingerPaint.h"
#include "engine/scene/Sprite.h"

namespace velmaroth {

/// The node has no size of its own: its position is the card's centre.
class Letter final : public Node {
 public:
  /// The tags of the card's parts, all of which are hidden at first.
  enum Part { Sheet = 600, Lace = 601, Shade = 602, LeftHeart = 603, RightHeart = 604, Lip = 605, Stamp = 606 };
  /// The sides of the heart.
  enum Side { Left = 1, Right = 2 };

  static Letter* create() { return make<Letter>(); }
  bool init();

  void setEnableScribble(bool enable) { _paint.setEnabled(enable); }
  ScribbleShapeNode* getScribeNode() const { return _paint.getCanvas(); }

  /// Shows a part with picture `index` of the folder. A picture that does not load leaves it the one it had.
  void changeSkin(const std::string& folder, int tag, int index);
  void setStampVisable(int tag, bool visible);
  /// The part of that tag; null when the card has none.
  Sprite* findPart(int tag) const { return dynamic_cast<Sprite*>(_card->getChildByTag(tag)); }
  /// Changes only the card's own picture; the parts stay as they are.
  void reverseLetter(bool front);

  /// Shrinks away the half of that side, and blinks the outline that shows where a new one goes.
  void onHeartSign(int side);
  void stopHeartSign();
  /// Grows a half into view. Any side but the left is the right. Always true.
  bool combineHeart(int side, int index);

  Vec2 getLetterPoint() const { return _letterPoint; }
  void setLetterPoint(Vec2 point) { _letterPoint = point; }
  /// Adds a movable sticker that stays as long as it is near the letter point. No screen uses it.
  void addSticker(const std::string& folder, int index, int unused);

 private:
  Sprite* addPart(const std::string& picture, int z, int tag);
  void addHeartHalf(int side);

  Vec2 _letterPoint;
  RefPtr<Sprite> _card;
  RefPtr<Sprite> _heartGuide;
  FingerPaint _paint;
  bool _showingBack = false;
};

}  // namespace velmaroth
