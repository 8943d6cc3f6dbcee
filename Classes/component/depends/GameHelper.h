// A second set of utilities. The screens use its lock, of which a scene has at most one.
#pragma once

#include "engine/scene/Node.h"

namespace velmaroth {

class GameHelper final : public Ref {
 public:
  static GameHelper* getInstance();

  /// Swallows every touch on the running scene, and cancels those that are down.
  static void lockScreen();
  static void unLockScreen();

 private:
  GameHelper() = default;
};

}  // namespace velmaroth
