/*
 * Registers the logic by name through a static object. Each touch handler runs the base first, so
 * sound and particles are already up to date when listeners receive the event with the bean's bone
 * name.
 */
#include "framework/tools/Logic_7.h"

namespace velmaroth {
namespace {

const CreateDynamic kRegistration{"Logic_7", Logic_7::createRuntime};

}  // namespace

void Logic_7::touchDown(Vec2 point) {
  OperateLogic::touchDown(point);
  announce(kLogicBegin, getToolBean().boneName);
}

void Logic_7::touchMove(Vec2 previous, Vec2 current) {
  OperateLogic::touchMove(previous, current);
  announce(kLogicMove, getToolBean().boneName);
}

void Logic_7::touchEnd(Vec2 point) {
  OperateLogic::touchEnd(point);
  announce(kLogicDone, getToolBean().boneName);
}

void Logic_7::touchClick(Vec2 point) {
  OperateLogic::touchClick(point);
  announce(kLogicClick, getToolBean().boneName);
}

}  // namespace velmaroth
