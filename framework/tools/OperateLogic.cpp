/*
 * Runs the loop sound and the particles of a rub, and gives derived logics their results list and
 * events. attach supplies the tool, its bean and the parent node; dataRefresh then builds the
 * particles, which stay parked and hidden until the first touchDown. Moves carry them along with
 * the tool's action point, and touchEnd parks them again.
 */
#include "framework/tools/OperateLogic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/tools/Tool.h"

namespace velmaroth {
namespace {

constexpr Vec2 kParkingPlace{-100, -100};
constexpr int kParticleZ = 50;

}  // namespace

OperateLogic::~OperateLogic() {
  stopLoop();
}

void OperateLogic::attach(Tool& tool, Node* operateNode) {
  _tool = &tool;
  // This is a copy, so a bean set on the tool later does not reach the logic.
  _bean = tool.getToolBean();
  _operateNode = operateNode;
}

void OperateLogic::dataRefresh() {
  if (_bean.particle.empty() || !_operateNode || _particle) return;
  _particle = ParticleSystem::create(_bean.particle);
  if (!_particle) return;
  _particle->stopSystem();
  _particle->setVisible(false);
  _particle->setPosition(kParkingPlace);
  _operateNode->addChild(_particle, kParticleZ);
}

void OperateLogic::touchDown(Vec2 /*point*/) {
  // A second touchDown without a touchEnd would otherwise overwrite the first loop's id and leave
  // that sound playing with nothing to stop it.
  stopLoop();
  _loopSound = CMAudioUtil::playEffect(_bean.soundLoop, Loop::Yes);
  if (!_particle) return;
  placeParticle();
  _particle->setVisible(true);
  _particle->resetSystem();
}

void OperateLogic::touchMove(Vec2 /*previous*/, Vec2 /*current*/) {
  placeParticle();
}

void OperateLogic::touchEnd(Vec2 /*point*/) {
  stopLoop();
  if (!_particle) return;
  _particle->stopSystem();
  _particle->setPosition(kParkingPlace);
}

void OperateLogic::touchClick(Vec2 /*point*/) {
  CMAudioUtil::playEffect(_bean.soundClick);
}

void OperateLogic::addResult(Node* node) {
  if (node && std::ranges::find(_results, node, &RefPtr<Node>::get) == _results.end()) _results.emplace_back(node);
}

void OperateLogic::announce(const std::string& event, const std::string& name) const {
  // The data lives on this stack frame, so a listener must copy whatever it needs after the
  // dispatch.
  LogicData data{_tool, name};
  EventDispatcher::getInstance().dispatchCustomEvent(event, &data);
}

void OperateLogic::logWrongModel() {
  logLine("传入数据与逻辑处理类所需数据不符...");
}

void OperateLogic::placeParticle() {
  // The action point is in world space, while a node's position is relative to its parent.
  if (_particle && _tool) _particle->setPosition(_particle->convertToParentSpace(_tool->getActionPoint()));
}

void OperateLogic::stopLoop() {
  // The id is cleared as it is used, so touchEnd followed by the destructor stops the sound just
  // once.
  if (_loopSound != kNoSound) CMAudioUtil::stopEffectBySoundId(std::exchange(_loopSound, kNoSound));
}

}  // namespace velmaroth
