// The logics that know the pictures of an armature's bones as named areas. On any other model they know none.
#pragma once

#include <map>

#include "engine/animation/Armature.h"
#include "framework/tools/OperateLogic.h"
#include "framework/tools/RuntimeFactory.h"

namespace velmaroth {

/// The name of the place outside every area.
inline constexpr std::string_view kNoArea = "no_rect";

/// `boneName` is a braced list. The bones' places are taken once, when the tool is registered.
class OperateLogic_rect : public OperateLogic {
 public:
  void dataRefresh() override;
  /// The first area, in the order of their names, that contains the point.
  std::string isInRect(Vec2 point) const;

 protected:
  /// A null armature has none.
  void collectAreas(const Armature* armature);
  /// Null for no area, and once the armature has gone.
  Bone* getBoneOf(const std::string& area) const;

 private:
  struct Area {
    Rect rect;
    WeakPtr<Bone> bone;
  };

  std::map<std::string, Area> _areas;
};

/// Wears away the areas that its tool is moved over, and announces each move over one that has gone.
class Logic_6 : public Creatable<Logic_6, OperateLogic_rect> {
 public:
  void touchMove(Vec2 previous, Vec2 current) override;

 protected:
  /// The opacity that one move takes off.
  virtual int getWear() const { return kOpaque / 5; }
};

}  // namespace velmaroth
