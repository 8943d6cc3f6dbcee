// The logic of a tool that carries two eye masks: one that is dragged onto an eye stays there until the eye is tapped.
#pragma once

#include "engine/animation/Armature.h"
#include "engine/input/EventDispatcher.h"
#include "framework/tools/OperateLogic.h"
#include "framework/tools/RuntimeFactory.h"

namespace velmaroth {

// The names of the two masks on the tool. The tool, and then the eye, bear the name of the mask that is in play.
inline constexpr const char* kLeftEyeMask = "LeftEyeMask";
inline constexpr const char* kRightEyeMask = "RightEyeMask";

/// `boneName` lists the left eye's bone and then the right one's. All instances share one pair of eyes, which the
/// first to meet an armature builds and the first to go takes away.
class LogicEyeMask_1 final : public Creatable<LogicEyeMask_1, OperateLogic> {
 public:
  ~LogicEyeMask_1() override;

  void dataRefresh() override;
  void touchMove(Vec2 previous, Vec2 current) override;
  /// Lets the masks fade from the eyes, and shows both on the tool.
  void clearResults() override;

  /// Lays a touchable node over the eye, and gives its box.
  static Rect getBoundingBox(const Bone* bone, bool isLeft);
  static void registerEvent(Node* node, const Rect& rect, bool isLeft);
  /// The name of the eye's bone, or "no_rect".
  static std::string isInRect(Vec2 point);
  void maskClicked(EventCustom& event);

 private:
  void buildEyes();
  Skin* skinOf(const std::string& boneName) const;

  static inline std::string _leftBoneName, _rightBoneName;
  static inline Rect _leftBoundingBox, _rightBoundingBox;
  static inline WeakPtr<Tool> _leftTool, _rightTool;

  WeakPtr<Armature> _armature;
  Subscription _listener;
};

}  // namespace velmaroth
