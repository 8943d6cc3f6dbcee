/*
 * Keeps paint canvases in step with skeleton slots and lets tools share them by name. A named
 * create looks in the static cache before it builds a canvas. After init, the scheduled update
 * recomputes the attachment's world vertices into one reused vector, and a region or a mesh
 * routine turns them into position, scale and rotation. displaySkin is separate: it points the
 * attachment's atlas region at the canvas texture.
 */
#include "framework/paint/ScribbleSpineNode.h"

namespace velmaroth {
namespace {

constexpr std::size_t kUsualMostVertices = 500;

}  // namespace

// Never destroyed: at exit there is no GL left to give a canvas back to.
ScribbleSpineNode::Cache& ScribbleSpineNode::_scribbleSpineNodes = *new Cache;

bool ScribbleSpineNode::init(Size size) {
  if (!ScribbleTouchNode::init(size)) return false;
  _vertices.reserve(kUsualMostVertices);
  getListener().setSwallow(Swallow::No);
  scheduleUpdate();
  return true;
}

ScribbleSpineNode* ScribbleSpineNode::create(Size size, const std::string& name) {
  if (ScribbleSpineNode* cached = getScribbleNodeIncache(name)) return cached;
  ScribbleSpineNode* canvas = create(size);
  // A canvas that failed to build is not cached, so the next call with this name tries again.
  if (canvas) _scribbleSpineNodes.emplace(name, canvas);
  return canvas;
}

ScribbleSpineNode* ScribbleSpineNode::getScribbleNodeIncache(const std::string& name) {
  const auto found = _scribbleSpineNodes.find(name);
  return found == _scribbleSpineNodes.end() ? nullptr : found->second.get();
}

void ScribbleSpineNode::removeScribbleNodeInCache(const std::string& name) {
  _scribbleSpineNodes.erase(name);
}

void ScribbleSpineNode::clearScribbleNodeInCache(const std::string& /*name*/) {
  _scribbleSpineNodes.clear();
}

void ScribbleSpineNode::displaySkin() {
  if (!getSlot() || !_slot->attachment) return;
  AtlasRegion& region = _slot->attachment->region;
  displayScribbleAtlasPage(createScribbleAtlasPage(), region);
  // The call above has just reset uv to its default, so showing the skin twice flips a fresh value
  // and does not undo the first flip.
  region.uv = region.uv.flippedY();
}

std::shared_ptr<const AtlasPage> ScribbleSpineNode::createScribbleAtlasPage() const {
  return std::make_shared<AtlasPage>(AtlasPage{"ScribbleSpineAtlasPage", getCanvas()->getTexture()});
}

void ScribbleSpineNode::displayScribbleAtlasPage(std::shared_ptr<const AtlasPage> page, AtlasRegion& region) {
  region = {std::move(page), {}};
}

void ScribbleSpineNode::followSlot() {
  if (!getSlot() || !_slot->attachment) return;
  _vertices.resize(_slot->attachment->getVertexCount());
  _slot->attachment->computeWorldVertices(_vertices);
  if (_slot->attachment->kind == Attachment::Kind::Region) {
    followRegion();
  } else {
    followMesh();
  }
}

void ScribbleSpineNode::followRegion() {
  const Vec2 middle = (_vertices[Attachment::kTopLeft] + _vertices[Attachment::kBottomRight]) / 2;
  // The region's right edge, from bottom to top, carries its turn. An edge of (0, 10) gives 0
  // degrees below and one of (10, 0) gives 90.
  const Vec2 up = _vertices[Attachment::kTopRight] - _vertices[Attachment::kBottomRight];
  setPosition(convertToParentSpace(middle + _skeleton->getPosition()));
  setScale(_slot->bone->pose.scale.x);
  setRotation(std::atan2(up.x, up.y) * kDegreesPerRadian);
}

void ScribbleSpineNode::followMesh() {
  // A mesh has no fixed corners to measure from, so the centre of the box around its vertices
  // stands for its place.
  const Vec2 middle = Rect::around(_vertices).centre();
  const Vec2 scale = _skeleton->getScaleXY();
  setPosition(convertToParentSpace(Vec2{middle.x * scale.x, middle.y * scale.y} + _skeleton->getPosition()));
  setScale(_slot->bone->pose.scale.x, _slot->bone->pose.scale.y);
  setRotation(0);
}

}  // namespace velmaroth
