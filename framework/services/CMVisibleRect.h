// Fits the design frame into the screen, and places nodes by the frame or by the screen's borders.
#pragma once

#include "engine/scene/Node.h"

namespace velmaroth {

enum class Border {
  Design = 1,  ///< the value is in the centred design frame
  Left = 2,
  Right = 4,
  Top = 8,
  Bottom = 16,
};

namespace CMVisibleRect {

/// The whole frame stays visible; the visible area is wider or taller than it as the screen's shape demands.
void setupVisibleRect(float width, float height);

Size getDesignSize();
Size getVisibleSize();
/// The design frame's lower-left corner in the visible area.
Vec2 getDesignOffset();
Vec2 getCenterOfScene();
/// Design points for each pixel of the screen.
float getRealDesignScale();

/// The point that lies these distances inside the borders.
Vec2 getPosition(Vec2 distances, Border horizontal = Border::Design, Border vertical = Border::Design);
/// With `Design` the value places the node's anchor; with a border it is the gap to the node's unscaled edge.
/// A null node is ignored.
void setPosition(Node* node, Vec2 distances, Border horizontal = Border::Design, Border vertical = Border::Design);
/// Places the anchor at a design point so that it keeps its design distances to these borders.
void setPositionAdapted(Node* node, Vec2 designPoint, Border horizontal, Border vertical);

}  // namespace CMVisibleRect
}  // namespace velmaroth
