// One tool on the table: three sprites that its effects animate, and the logic that works on the model.
#pragma once

#include "engine/scene/Sprite.h"
#include "framework/tools/OperateLogic.h"
#include "framework/tools/ToolTable.h"

namespace velmaroth {

class Tool final : public Node {
 public:
  explicit Tool(ToolRow row);
  static Tool* create(ToolRow row) { return autoreleased<Tool>(std::move(row)); }

  // Never null: a sprite without a picture shows nothing.
  Sprite* getNormalSprite() const { return _normal; }
  Sprite* getSelectSprite() const { return _select; }
  Sprite* getUseSprite() const { return _use; }
  /// The box around what its shown sprites draw, in the tool's own space; empty when they draw nothing. It can be wider
  /// than the tool, whose size is its normal sprite's: a tool may stand beside its holder.
  Rect getShownBox() const;
  /// With `centred` the node is also put in the middle of the tool.
  void addSlefChild(Node* child, bool centred);

  /// Takes where the three sprites stand now as their places of rest.
  void saveOriginPos();
  Vec2 getOriginDefault() const { return _originDefault; }
  Vec2 getOriginSelect() const { return _originSelect; }
  Vec2 getOriginUse() const { return _originUse; }

  /// A locked tool takes no new touch and runs no effect.
  void setActionLock(bool locked) { _locked = locked; }
  bool isActionLock() const { return _locked; }
  /// Stops the actions of the tool and of its three sprites.
  void stopToolAction();

  /// Null unless a finger is on the tool.
  Touch* getCurrentTouch() const { return _touch; }
  void setCurrentTouch(Touch* touch) { _touch = touch; }
  /// For the use sprite: a move that ends under the finger, wherever that has gone meanwhile. Without a finger the
  /// sprite stays where it is.
  ActionPtr moveToFinger(float seconds);
  /// Where the tool works, in world space, when it is held at `finger`.
  Vec2 getResponsePoint(Vec2 finger) const { return finger + reachTo(_row.responsePoint); }
  /// Where the tool sparkles, in world space.
  Vec2 getActionPoint() const;

  const ToolRow& getRow() const { return _row; }
  const ToolBean& getToolBean() const { return _row.bean; }
  /// Null until the tool is registered. A tool whose row names no logic has the base, which plays its sounds.
  OperateLogic* getLogic() const { return _logic; }
  void setLogic(OperateLogic* logic) { _logic = logic; }

  /// Where the tool's effect for a moment stands in the manager's names for that moment.
  std::size_t getState(ToolMoment moment) const { return _states[moment]; }
  void setState(ToolMoment moment, std::size_t state) { _states[moment] = state; }
  std::size_t getAfterState() const { return getState(ToolMoment::After); }
  std::size_t getClickState() const { return getState(ToolMoment::Click); }

 private:
  /// From where the use sprite is held to the point at these fractions of it, in world space.
  Vec2 reachTo(Vec2 fractions) const;

  ToolRow _row;
  RefPtr<Sprite> _normal;
  RefPtr<Sprite> _select;
  RefPtr<Sprite> _use;
  Vec2 _originDefault;
  Vec2 _originSelect;
  Vec2 _originUse;
  bool _locked = false;
  RefPtr<Touch> _touch;
  RefPtr<OperateLogic> _logic;
  PerMoment<std::size_t> _states;
};

}  // namespace velmaroth
