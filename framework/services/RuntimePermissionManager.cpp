/*
 * The callback is looked up when the posted answer runs, not when the permission is requested, so
 * one set in between still receives the answer.
 */
#include "framework/services/RuntimePermissionManager.h"

#include "engine/action/Scheduler.h"
#include "engine/core/Notify.h"
#include "engine/device/Device.h"

namespace velmaroth {

void RuntimePermissionManager::requestRuntimePermissions(int requestCode, int mask) {
  Device::current().requestPermission(mask, [this, requestCode](bool granted) {
    Scheduler::getInstance().post([this, requestCode, granted] { notify(_onAnswer, requestCode, granted); });
  });
}

}  // namespace velmaroth
