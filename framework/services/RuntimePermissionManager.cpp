#include "framework/services/RuntimePermissionManager.h"

#include "engine/action/Scheduler.h"
#include "engine/device/Device.h"

namespace velmaroth {

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, int mask) {
  Device::current().requestPermission(mask, [this, requestCode](bool granted) {
    Scheduler::getInstance().post([this, requestCode, granted] {
      if (const AnswerCallback callback = _onAnswer) callback(requestCode, granted);
    });
  });
}

}  // namespace velmaroth
