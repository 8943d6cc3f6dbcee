// The device's services, and one more that only a Java host can give.
#pragma once

#include "framework/services/KPXInternalLibManager.h"

namespace velmaroth {

class BWSystemFunction final : public KPXInternalLibManager {
 public:
  /// The request names no Java class, so until a host has one to name here it is only logged as not found.
  static void setMultipleTouchEnabled(bool enabled);
};

}  // namespace velmaroth
