/*
 * Keeps the widget and its inner sprite at one size, and sets the sprite's position, scale and
 * colour anew at each draw.
 */
#include "engine/ui/ImageView.h"

namespace velmaroth {

bool ImageView::loadTexture(const std::string& path) {
  if (!_face->setTexture(path)) return false;
  // The base setter is enough here, since the size comes from the face itself.
  Widget::setContentSize(_face->getContentSize());
  return true;
}

void ImageView::setContentSize(Size size) {
  Widget::setContentSize(size);
  _face->setContentSize(size);
}

void ImageView::drawFace(Renderer& renderer, const DrawState& state, Sprite& face, float scale) const {
  face.setPosition(getContentCentre());
  face.setScale(scale);
  face.setColor(getColor());
  face.visit(renderer, state);
}

}  // namespace velmaroth
