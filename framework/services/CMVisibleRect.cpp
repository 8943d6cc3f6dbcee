/*
 * Turns distances from borders or design points into positions in the visible area.
 * setupVisibleRect must run first, for it stores the design size and sets the visible size that
 * the other functions work from. Both node placers reduce their input to distances and leave the
 * rest to getPosition, which handles each axis by itself.
 */
#include "framework/services/CMVisibleRect.h"

#include <algorithm>

#include "engine/scene/Director.h"

namespace velmaroth::CMVisibleRect {
namespace {

Size designSize = GLView::kDefaultFrame;

bool isFar(Border border) {
  return border == Border::Right || border == Border::Top;
}

float measureFrom(Border border, float distance, float visible, float designOffset) {
  if (border == Border::Design) return distance + designOffset;
  // Right and Top count backwards: in a visible width of 1200, a distance of 100 from Right gives
  // 1100.
  return isFar(border) ? visible - distance : distance;
}

/// From the node's edge on that border to its anchor.
float reach(Border border, float length, float anchor) {
  if (border == Border::Design) return 0;
  // A node 80 wide with its anchor at 0.25 has the anchor 20 from its left edge and 60 from its
  // right one.
  return length * (isFar(border) ? 1 - anchor : anchor);
}

}  // namespace

void setupVisibleRect(float width, float height) {
  designSize = {width, height};
  GLView* view = Director::getInstance().getGLView();
  if (!view) return;
  const Size frame = view->getFrameSize();
  // One side keeps its design length and the other grows to the screen's shape. A design of 800 x
  // 600 on a 2000 x 1000 frame gives 1200 x 600, and so a design offset of 200 across.
  view->setVisibleSize(
      {std::max(width, frame.width * height / frame.height), std::max(height, frame.height * width / frame.width)});
}

Size getDesignSize() {
  return designSize;
}

Size getVisibleSize() {
  return Director::getInstance().getVisibleSize();
}

Vec2 getDesignOffset() {
  return (getVisibleSize() - designSize).centre();
}

Vec2 getCenterOfScene() {
  return getVisibleSize().centre();
}

float getRealDesignScale() {
  const GLView* view = Director::getInstance().getGLView();
  return view ? view->getVisibleSize().width / view->getFrameSize().width : 1;
}

Vec2 getPosition(Vec2 distances, Border horizontal, Border vertical) {
  return {measureFrom(horizontal, distances.x, getVisibleSize().width, getDesignOffset().x),
          measureFrom(vertical, distances.y, getVisibleSize().height, getDesignOffset().y)};
}

void setPosition(Node* node, Vec2 distances, Border horizontal, Border vertical) {
  if (!node) return;
  const Vec2 toAnchor{reach(horizontal, node->getContentSize().width, node->getAnchorPoint().x),
                      reach(vertical, node->getContentSize().height, node->getAnchorPoint().y)};
  node->setPosition(getPosition(distances + toAnchor, horizontal, vertical));
}

void setPositionAdapted(Node* node, Vec2 designPoint, Border horizontal, Border vertical) {
  if (!node) return;
  // In a design 800 wide, x = 700 against Right becomes a distance of 100, which is then measured
  // from the visible edge.
  const Vec2 distances{isFar(horizontal) ? designSize.width - designPoint.x : designPoint.x,
                       isFar(vertical) ? designSize.height - designPoint.y : designPoint.y};
  node->setPosition(getPosition(distances, horizontal, vertical));
}

}  // namespace velmaroth::CMVisibleRect
