// What a tool's logic needs to know: the model, and the tool's row of the table.
#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace velmaroth {

struct ToolBean {
  WeakPtr<Node> model;
  std::string boneName;
  std::string brushPath;
  std::string targetPath;  ///< the tool's category
  std::string particle;
  std::string soundLoop;
  std::string soundClick;
};

}  // namespace velmaroth
