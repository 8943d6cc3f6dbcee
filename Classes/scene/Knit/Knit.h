// The finished garment: its wool, a shade that shows only on the wool, its outline, and a canvas in its shape.
#pragma once

#include "Classes/component/FingerPaint.h"
#include "Classes/scene/Knit/Garment.h"
#include "engine/scene/ClippingNode.h"

namespace velmaroth {

class Knit final : public Node {
 public:
  /// The garment is centred on the node's position. Null when its plain picture, its wool or the first shade is
  /// missing.
  static Knit* create(int kind, int style, int color, const std::string& category) {
    return make<Knit>(kind, style, color, category);
  }
  bool init(int kind, int style, int color, const std::string& category);
  /// The pictures that the garment shows whatever its wool, for the step before it to load in the background.
  static std::vector<std::string> getPictures(const Garment& garment);

  /// Takes another shade. One that does not load changes nothing.
  void changeSkin(const std::string& path);
  /// Painting is off at first.
  void setEnableScribble(bool enable) { _paint.setEnabled(enable); }
  ScribbleShapeNode* getScribeNode() const { return _paint.getCanvas(); }

  Vec2 getKnitPoint() const { return _knitPoint; }
  void setKnitPoint(Vec2 point) { _knitPoint = point; }
  /// A garment has no sign, so this is its origin.
  static Vec2 getSignPosition() { return {}; }

 private:
  RefPtr<Sprite> _garmentSprite = Sprite::create();  ///< empty; gives the garment its size
  RefPtr<ClippingNode> _shadeClip;
  FingerPaint _paint;
  Vec2 _knitPoint;
};

}  // namespace velmaroth
