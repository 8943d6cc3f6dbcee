// A widget that shows a picture, stretched to its size. It takes no touches until they are enabled.
#pragma once

#include "engine/scene/Sprite.h"
#include "engine/ui/Widget.h"

namespace velmaroth {

class ImageView : public Widget {
 public:
  /// Null when the picture does not load, which is reported.
  static ImageView* create(const std::string& path) { return make<ImageView>(path); }
  bool init(const std::string& path) { return loadTexture(path); }

  /// Takes the picture and its size. One that does not load is reported, changes nothing and gives false.
  bool loadTexture(const std::string& path);
  Texture2D* getTexture() const { return _face->getTexture(); }
  void setNineSliced(bool sliced) { _face->setNineSliced(sliced); }
  void setContentSize(Size size) override;

 protected:
  void draw(Renderer& renderer, const DrawState& state) override { drawFace(renderer, state, *_face, 1); }
  /// Draws a picture over the widget's middle.
  void drawFace(Renderer& renderer, const DrawState& state, Sprite& face, float scale) const;
  Sprite& getFace() const { return *_face; }

 private:
  RefPtr<Sprite> _face = Sprite::create();
};

}  // namespace velmaroth
