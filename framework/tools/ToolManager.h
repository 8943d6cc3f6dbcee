// Turns touches into the moments of a tool's use, and tells the tool's effects, its logic and the scene.
#pragma once

#include "framework/tools/Tool.h"

namespace velmaroth {

/// One node serves every scene in turn. It keeps no tool alive.
class ToolManager final : public Node {
 public:
  using ToolCallback = std::function<void(Tool*)>;
  using EffectNames = std::vector<std::string>;

  static ToolManager* getInstance();

  /// Moves the manager onto this node. It hears touches in that place of the drawing order.
  void registerManager(Node* parent, int z);
  /// Gives the tool its logic and runs its default effect.
  void registerTool(Tool& tool);
  /// Forgets the tools. With `leaveParent` the manager also leaves its scene, without its children.
  void clear(bool leaveParent);

  void setToolBeginCallback(ToolCallback callback) { _onBegin = std::move(callback); }
  void setToolMoveCallback(ToolCallback callback) { _onMove = std::move(callback); }
  void setToolEndCallback(ToolCallback callback) { _onEnd = std::move(callback); }
  void setToolClickCallback(ToolCallback callback) { _onClick = std::move(callback); }
  void clearToolfnCall() { _onBegin = _onMove = _onEnd = _onClick = nullptr; }

  /// The tool that a touch there would take; null when there is none.
  Tool* toolAt(Vec2 worldPoint) const;
  /// The tool that a finger is on.
  Tool* getCurrentTool() const { return _current; }
  static bool isActive(const Tool* tool) { return tool && tool == getInstance()->_current; }

  static const EffectNames& getNames(ToolMoment moment) { return getInstance()->_names[moment]; }
  static const EffectNames& getAfterNames() { return getNames(ToolMoment::After); }
  static const EffectNames& getClickNames() { return getNames(ToolMoment::Click); }
  /// Runs a new object of the effect that `names` holds at `state`. "none", or a locked tool, does nothing.
  static void executeEffect(Tool* tool, std::size_t state, const EffectNames& names, bool active);
  /// Runs the tool's own effect for that moment.
  static void executeEffect(Tool* tool, ToolMoment moment);

 private:
  ToolManager();

  bool press(Touch& touch);
  void drag(Touch& touch);
  void lift();
  void cancel();
  void beginUse();
  void endUse(Tool& tool, bool tellLogic);
  void letGo();
  bool follows(const Touch& touch) const { return _current && _current->getCurrentTouch() == &touch; }

  std::vector<WeakPtr<Tool>> _tools;
  PerMoment<EffectNames> _names;
  ToolCallback _onBegin, _onMove, _onEnd, _onClick;

  WeakPtr<Tool> _current;
  bool _inUse = false;
  float _travelled = 0;
};

}  // namespace velmaroth
