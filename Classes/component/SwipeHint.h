// The hand that keeps showing how the tool bar is swiped: while the bar can be swiped it slides along the bar's edge
// towards the pages that lie ahead, or back from the last page, and fades. It takes no touch, so nothing in it can be
// tapped in vain.
#pragma once

#include <optional>

#include "engine/animation/Armature.h"
#include "framework/tools/ToolPageControl.h"

namespace velmaroth {

class SwipeHint final : public Node {
 public:
  /// Joins the bar, with the fingertip running along it at that height.
  static SwipeHint* create(ToolPageControl& bar, float height) { return make<SwipeHint>(bar, height); }
  bool init(ToolPageControl& bar, float height);
  ~SwipeHint() override;

  /// The world point of the fingertip while the hand can be seen.
  std::optional<Vec2> getFingertip() const;

  void update(float seconds) override;

 private:
  bool isWanted() const;

  WeakPtr<ToolPageControl> _bar;
  RefPtr<Armature> _hand;
};

}  // namespace velmaroth
