/*
 * Sends the setting to Java as a static call with one parameter, "1" or "0", and ignores the
 * answer.
 */
#include "Classes/bridge/BWSystemFunction.h"

#include "Classes/bridge/JavaBridge.h"

namespace velmaroth {

void BWSystemFunction::setMultipleTouchEnabled(bool enabled) {
  JavaBridge::_JniParams params;
  params.create("", "setMultipleTouchEnabled", enabled);
  JavaBridge::getInstance()->invokeStatic(params);
}

}  // namespace velmaroth
