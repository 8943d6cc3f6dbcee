/*
 * Turns a pair of blend factors into GL blend state.
 */
#include "engine/graphics/Blend.h"

#include <GLES2/gl2.h>

#include <array>

namespace velmaroth {

void BlendFunc::use() const {
  // Indexed by the factor's enum value, so the order here must match it.
  constexpr std::array<GLenum, 4> kFactors{GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
  if (*this == kBlendReplace) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  glBlendFunc(kFactors[static_cast<int>(source)], kFactors[static_cast<int>(destination)]);
}

}  // namespace velmaroth
