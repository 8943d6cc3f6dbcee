/*
 * Refreshing the data resolves the slot and the picture, takes the slot's canvas from the cache or
 * builds one, and leaves its first state to `prepareCanvas`, where the subclasses differ. A touch
 * down then sets up picture and brush again, because the canvas is shared, and moves paint with
 * them. Some subclasses also pass a newly picked picture on to the canvas at once instead of at
 * the next touch.
 */
#include "Classes/component/effect/SpineLogics.h"

#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"

namespace velmaroth {
namespace {

constexpr int kCanvasZ = -1000;

}  // namespace

void SlotPaintLogic::dataRefresh() {
  OperateLogic::dataRefresh();
  _skeletonAnimation = requireModel<SkeletonAnimation>();
  if (!_skeletonAnimation) return;
  const std::string& slotName = getToolBean().boneName;
  Slot* slot = _skeletonAnimation->findSlot(slotName);
  if (!slot) {
    logLine("逻辑要操作的骨骼不存在：%s", slotName);
    return;
  }
  // Must come before `createCanvas`, which takes the size of a new canvas from this picture.
  _target = pictureOf(getToolBean().targetPath, getIndex());
  ScribbleSpineNode* cached = ScribbleSpineNode::getScribbleNodeIncache(slotName);
  _scribbleNode = cached ? cached : createCanvas(*slot);
  if (_scribbleNode) prepareCanvas(cached == nullptr);
}

ScribbleSpineNode* SlotPaintLogic::createCanvas(Slot& slot) const {
  const Texture2D* picture = TextureCache::getInstance().requireImage(_target);
  auto* canvas = picture ? ScribbleSpineNode::create(picture->getContentSize(), slot.name) : nullptr;
  if (!canvas) return nullptr;
  canvas->setSkeletonAnimation(_skeletonAnimation);
  canvas->setSlot(&slot);
  canvas->displaySkin();
  canvas->disable();
  // The slot shows the paint. The canvas itself would show a second copy wherever the model does not cover it.
  canvas->setVisible(false);
  if (Node* parent = _skeletonAnimation->getParent()) parent->addChild(canvas, kCanvasZ);
  canvas->followSlot();
  return canvas;
}

void SlotPaintLogic::touchDown(Vec2 point) {
  OperateLogic::touchDown(point);
  applyTarget();
  applyBrush();
  addResult(_scribbleNode);
}

void SlotPaintLogic::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic::touchMove(previous, current);
  if (_scribbleNode) _scribbleNode->paint(previous, current);
}

void SlotPaintLogic::clearResults() {
  _results.clear();
  if (_scribbleNode) _scribbleNode->fadeAndReset();
}

void SlotPaintLogic::updateIndex(long index) {
  Logic_MakeUp::updateIndex(index);
  _target = pictureOf(getToolBean().targetPath, index);
}

void SlotPaintLogic::changeTarget(std::string picture) {
  _target = std::move(picture);
  applyTarget();
}

// Needs a canvas, which `prepareCanvas` is sure to have. `paint` is given world coordinates, hence
// the conversion, and the last call puts the tool's own brush back on the shared canvas.
void SlotPaintLogic::layWhole(const std::string& largeBrush) {
  applyTarget();
  _scribbleNode->useBrush(largeBrush, Scribble::BrushType::Replace, 1);
  _scribbleNode->paint(_scribbleNode->convertToWorldSpace(_scribbleNode->getContentCentre()));
  applyBrush();
}

void SlotPaintLogic::applyBrush() {
  if (!_scribbleNode) return;
  _scribbleNode->useBrush(getToolBean().brushPath, Scribble::BrushType::Replace, 1);
  _scribbleNode->setBrushSolid(true, 1);
  _scribbleNode->getScribble().setTargetSolid(true, 1);
}

void SlotPaintLogic::applyTarget() {
  if (_scribbleNode) _scribbleNode->useTarget(_target);
}

void SpineLogic::prepareCanvas(bool /*isNew*/) {
  applyTarget();
  applyBrush();
}

void SpineLogic_Ext::prepareCanvas(bool isNew) {
  if (isNew) layWhole("111.png");
}

// Goes past `SlotPaintLogic::touchDown`, whose `applyTarget` would put this tool's `_target` on
// the canvas.
void SpineLogic_Ext::touchDown(Vec2 point) {
  OperateLogic::touchDown(point);  // NOLINT(bugprone-parent-virtual-call): the canvas keeps its colour
  applyBrush();
}

void SpineLogic_Ext::updateIndex(long index) {
  SlotPaintLogic::updateIndex(index);
  applyTarget();
}

void SpineLogic_Ext1::prepareCanvas(bool isNew) {
  // A cached canvas may already carry paint, which a full stamp would cover.
  if (isNew) layWhole("browmask.png");
}

void SpineLogic1::updateIndex(int index) {
  // The cast picks the inherited overload for `long`; with a plain int this method would call
  // itself without end.
  updateIndex(static_cast<long>(index));
  applyTarget();
}

void SpineLogic3::updateIndex(int style, int colour) {
  // This call sets `_target` too, so it must precede `changeTarget`. With the path "a", style 2
  // and colour 3, the picture is "makeup/a/2/3.png".
  updateIndex(static_cast<long>(style));
  changeTarget(format("makeup/%s/%d/%d.png", getToolBean().targetPath, style, colour));
}

}  // namespace velmaroth
