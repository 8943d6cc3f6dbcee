/*
 * Draws a container's subtree, narrowed to its own box while clipping is on.
 */
#include "engine/ui/Layout.h"

#include "engine/graphics/Renderer.h"

namespace velmaroth {

Layout* Layout::create(Size size) {
  auto* layout = autoreleased<Layout>();
  layout->setContentSize(size);
  return layout;
}

void Layout::drawSubtree(Renderer& renderer, const DrawState& state) {
  if (!_clipping) {
    Widget::drawSubtree(renderer, state);
    return;
  }
  // The former clip is put back afterwards, or nodes drawn later would be cut by this box too.
  const Rect former = renderer.narrowClip(state.transform.boxOf(getLocalBounds()));
  Widget::drawSubtree(renderer, state);
  renderer.restoreClip(former);
}

}  // namespace velmaroth
