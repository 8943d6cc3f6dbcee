/*
 * Adjusts single steps of the framework's logics by guarding, replacing or extending them. Where a
 * step is extended, the base runs first and the addition follows.
 */
#include "Classes/component/effect/ArmatureLogics.h"

#include "framework/tools/LogicData.h"

namespace velmaroth {
namespace {

constexpr std::size_t kMostBubbles = 151;
constexpr float kBubbleCheckSeconds = 0.1f;
constexpr float kSoftStrength = 0.05f;

}  // namespace

void MyLogic_1::createBubbles(Vec2 point) {
  // The count is tested before the base adds to it: at 150 results the call still goes through, at
  // 151 it does nothing.
  if (_results.size() < kMostBubbles) Logic_3::createBubbles(point);
}

void MyLogic_2::touchDown(Vec2 point) {
  Logic_2::touchDown(point);
  startChecking(point, kBubbleCheckSeconds);
}

void MyLogic_e4::touchDown(Vec2 point) {
  Logic_4::touchDown(point);
  startChecking(point, kBubbleCheckSeconds);
}

void MyLogic_3::touchMove(Vec2 previous, Vec2 /*current*/) {
  // The area is the one under the point that the finger has just left.
  if (const std::string area = isInRect(previous); area != kNoArea) announce(kLogicDone, area);
}

void PromptPaintingLogic::updateIndex(int index) {
  Logic_10::updateIndex(index);
  useTarget(getTarget());
}

void SoftPaintingLogic::touchDown(Vec2 point) {
  Logic_10::touchDown(point);
  // Set after the base's own start, so that this brush and strength are the last ones given.
  useBrush(getBrushType());
  beginPainting(getTarget(), kSoftStrength);
}

void MyLogic_e1::touchEnd(Vec2 point) {
  Logic_1::touchEnd(point);
  clearResults();
}

void MyLogic_e1::clearResults() {
  _results.clear();
  for (const auto& canvas : getCanvases()) canvas->fadeAndReset();
}

void MyLogic_11::touchEnd(Vec2 point) {
  Logic_11::touchEnd(point);
  useBrush(Scribble::BrushType::Erase);
  announce(kLogicDone, getToolBean().boneName);
}

}  // namespace velmaroth
