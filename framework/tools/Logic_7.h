// A logic that changes nothing itself: it announces each moment of a rub and leaves the rest to the scene.
#pragma once

#include "framework/tools/OperateLogic.h"

namespace velmaroth {

class Logic_7 final : public Creatable<Logic_7, OperateLogic> {
 public:
  void touchDown(Vec2 point) override;
  void touchMove(Vec2 previous, Vec2 current) override;
  void touchEnd(Vec2 point) override;
  void touchClick(Vec2 point) override;
};

}  // namespace velmaroth
