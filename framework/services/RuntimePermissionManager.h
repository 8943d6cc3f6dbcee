// Asks the device for permissions.
#pragma once

#include <functional>

#include "framework/services/SingleTon.h"

namespace velmaroth {

class RuntimePermissionManager final : public SingleTon<RuntimePermissionManager> {
 public:
  using AnswerCallback = std::function<void(int requestCode, bool granted)>;

  /// It is called on the main thread, whichever thread the device answers on.
  void setAnswerCallback(AnswerCallback callback) { _onAnswer = std::move(callback); }
  void requestRuntimePermissions(int requestCode, int mask);

 private:
  AnswerCallback _onAnswer;
};

}  // namespace velmaroth
