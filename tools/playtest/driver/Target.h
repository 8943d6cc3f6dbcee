// A place that a script names: a point, a node, a slot, a tool or an item.
#pragma once

#include <string>

#include "tools/playtest/driver/Survey.h"

namespace velmaroth::playtest {

struct Target {
  enum class Kind { Point, Named, Slot, Tool, Item };

  /// A word that is no target is a `Failure`.
  static Target parse(std::string_view word);

  /// The node of a name, a tool or an item; null while none is shown.
  Node* findNode(const Survey& survey) const;
  /// In world space, wherever it is.
  std::optional<Vec2> findPoint(const Survey& survey) const;

  std::string text;
  Kind kind = Kind::Point;
  Vec2 point;  ///< in the design frame
  std::string name;
  int page = 0;
  int number = 0;
};

/// The scroll views that a node lies in, the outermost first.
std::vector<ScrollView*> scrollViewsAround(const Node& node);

}  // namespace velmaroth::playtest
