/*
 * Shows one scene at a time under a veil that is opaque at the halfway swap.
 */
#include "engine/scene/TransitionFade.h"

#include "engine/graphics/Renderer.h"

namespace velmaroth {

void TransitionFade::visit(Renderer& renderer, const DrawState& parent) {
  // Asking isOver() first also avoids dividing by a duration of zero.
  const float progress = isOver() ? 1 : _elapsed / _seconds;
  if (Scene* shown = progress < 0.5f ? _outgoing : _incoming) shown->drawAlone();
  // Progress 0.25 gives a veil of 0.5, 0.5 gives 1, and 1 gives 0.
  renderer.drawColor(parent.transform, getLocalBounds(), premultiplied(_veil, 1 - std::abs(2 * progress - 1)));
}

}  // namespace velmaroth
