// What a tool's own sprites do at one moment of its use. An effect lives for one call; the actions it starts outlast
// it.
#pragma once

#include "engine/core/Log.h"
#include "framework/tools/RuntimeFactory.h"

namespace velmaroth {

class Tool;

class Effect : public Ref {
 public:
  virtual bool init() { return true; }
  /// `active` says whether the tool is the one in the player's hand.
  virtual void execute(Tool* /*tool*/, bool /*active*/) { logLine("Effect execute!"); }
};

}  // namespace velmaroth
