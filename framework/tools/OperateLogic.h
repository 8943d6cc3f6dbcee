// What a tool does to the model. This base only sounds and sparkles. Points are those of the tool's tip, in world
// space.
#pragma once

#include "engine/device/SoundOutput.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/tools/LogicData.h"
#include "framework/tools/RuntimeFactory.h"
#include "framework/tools/ToolBean.h"

namespace velmaroth {

class OperateLogic : public Ref {
 public:
  ~OperateLogic() override;

  virtual bool init() { return true; }
  /// What the logic produces hangs on `operateNode`. Nothing below may be called before this.
  void attach(Tool& tool, Node* operateNode);
  /// Called once, when the tool is registered.
  virtual void dataRefresh();

  virtual void touchDown(Vec2 point);
  virtual void touchMove(Vec2 previous, Vec2 current);
  virtual void touchEnd(Vec2 point);
  virtual void touchClick(Vec2 point);

  /// Notes, once, a node that the logic has made or changed.
  virtual void addResult(Node* node);
  /// Undoes what the logic has done.
  virtual void clearResults() {}
  const std::vector<RefPtr<Node>>& getResults() const { return _results; }

  Tool* getTool() const { return _tool; }
  const ToolBean& getToolBean() const { return _bean; }
  Node* getOperateNode() const { return _operateNode; }

 protected:
  /// The bean's model if it is a `Model`; anything else is logged and gives null.
  template <class Model>
  Model* requireModel() const {
    auto* model = dynamic_cast<Model*>(_bean.model.get());
    if (!model) logWrongModel();
    return model;
  }
  /// Sends one of the events of LogicData.h with this logic's tool.
  void announce(const std::string& event, const std::string& name) const;

  std::vector<RefPtr<Node>> _results;

 private:
  static void logWrongModel();
  void placeParticle();
  void stopLoop();

  WeakPtr<Tool> _tool;
  ToolBean _bean;
  WeakPtr<Node> _operateNode;
  WeakPtr<ParticleSystem> _particle;
  SoundId _loopSound = kNoSound;
};

}  // namespace velmaroth
