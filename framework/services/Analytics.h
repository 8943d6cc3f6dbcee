// Reports which screen the player is on.
#pragma once

#include "engine/device/Device.h"

namespace velmaroth::Analytics {

inline void sendScreenEvent(const std::string& name) {
  Device::current().reportScreen(name);
}

}  // namespace velmaroth::Analytics
