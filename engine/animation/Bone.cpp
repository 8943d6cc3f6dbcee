/*
 * Makes a node of a bone's data: it takes the rest pose, shows its picture as display 0, and then
 * follows the tracks of a clip. Displays are kept by number, and the shown one is a child of the
 * bone.
 */
#include "engine/animation/Bone.h"

namespace velmaroth {
namespace {

constexpr int kBehindChildBones = -1;

}  // namespace

Bone::Bone(BoneData data) : _data(std::move(data)) {
  _data.rest.applyTo(*this);
  setCascadeOpacity(true);
  // Opacity goes to the picture when there is one, so that fading it does not fade the child
  // bones. Opacity tracks in follow do the same with the shown display.
  Node* faded = this;
  if (!_data.display.empty()) {
    auto* skin = autoreleased<Skin>();
    skin->setTexture(_data.display);
    skin->setAnchorPoint(_data.anchor);
    addDisplay(skin, 0);
    changeDisplay(0);
    faded = skin;
  }
  faded->setOpacity(premultiplied(kWhite, _data.opacity).a);
}

Rect Bone::getDisplayArea() const {
  if (!_shown) return {};
  const Vec2 extent = _shown->getContentSize().at(_data.rest.scale);
  return {_shown->convertToWorldSpace({}), {extent.x, extent.y}};
}

void Bone::addDisplay(Node* display, int index) {
  // Without the check of _shown, an empty slot would match a bone that shows nothing.
  const bool wasShown = _shown && _displays[index] == _shown;
  _displays[index] = display;
  if (wasShown) changeDisplay(index);
}

void Bone::changeDisplay(int index) {
  Node* display = _displays[index];
  if (display == _shown) return;
  removeChild(_shown);
  _shown = display;
  addChild(display, kBehindChildBones);
}

void Bone::setBlendFunc(BlendFunc blend) {
  for (const auto& [index, display] : _displays) {
    if (auto* sprite = dynamic_cast<Sprite*>(display.get())) sprite->setBlendFunc(blend);
  }
}

void Bone::follow(const Track& track, float time) {
  track.apply(time, _data.rest, track.property == Track::Property::Opacity && _shown ? *_shown : *this);
}

}  // namespace velmaroth
