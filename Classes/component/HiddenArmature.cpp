#include "Classes/component/HiddenArmature.h"

#include "engine/action/Actions.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr int kOverStepZ = 1200;

}  // namespace

HiddenArmature::HiddenArmature(Node& step, std::string file, const std::string& name, Vec2 designPoint)
    : _file(std::move(file)) {
  ArmatureDataManager::getInstance().addArmatureFile(_file);
  _armature = Armature::create(name);
  if (!_armature) return;
  CMVisibleRect::setPosition(_armature, designPoint);
  step.addChild(_armature, kOverStepZ);
  _armature->setVisible(false);
}

HiddenArmature::~HiddenArmature() {
  ArmatureDataManager::getInstance().removeArmatureFile(_file);
}

void HiddenArmature::showFor(const std::string& animation, float seconds) const {
  if (!_armature) return;
  _armature->play(animation);
  _armature->stopAllActions();  // an earlier showing would end this one too soon
  _armature->runAction(sequence({appear(), delay(seconds), vanish()}));
}

}  // namespace velmaroth
