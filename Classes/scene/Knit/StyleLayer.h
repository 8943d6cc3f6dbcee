// A bare step that only announces itself. The knitting does without it, since the kind step also offers the styles.
#pragma once

#include "Classes/scene/Knit/KnitBaseLayer.h"

namespace velmaroth {

class StyleLayer final : public KnitBaseLayer {
 public:
  static StyleLayer* create() { return make<StyleLayer>(); }
  bool init() {
    if (!initWithStepType(KnitStepType::Style)) return false;
    announceStep();
    return true;
  }
};

}  // namespace velmaroth
