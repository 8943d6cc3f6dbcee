/*
 * Loads an armature file, hangs its armature unseen over the step, and gives the file up on
 * destruction.
 */
#include "Classes/component/HiddenArmature.h"

#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr int kOverStepZ = 1200;

}  // namespace

HiddenArmature::HiddenArmature(Node& step, std::string file, const std::string& name, Vec2 designPoint)
    : _file(std::move(file)) {
  // Comes before the creation, which finds the armature by name; the destructor takes the file out
  // even if none was created.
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

}  // namespace velmaroth
