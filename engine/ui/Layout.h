// A container of widgets, placed by its lower-left corner, that can hide what lies outside it.
#pragma once

#include "engine/ui/Widget.h"

namespace velmaroth {

class Layout : public Widget {
 public:
  Layout() { setAnchorPoint({}); }
  static Layout* create(Size size = {});

  bool isClipping() const override { return _clipping; }
  void setClipping(bool clipping) { _clipping = clipping; }

 protected:
  void drawSubtree(Renderer& renderer, const DrawState& state) override;

 private:
  bool _clipping = false;
};

}  // namespace velmaroth
