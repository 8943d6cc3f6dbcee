// Something that happens to a node over time. Actions are made by the functions of Actions.h.
#pragma once

#include <memory>
#include <optional>

namespace velmaroth {

class Node;

/// Sums of frame times fall a hair short of the round numbers that they are meant to reach.
inline constexpr float kTimeSlack = 1e-4f;

/// One run of an action on a node.
struct ActionRun {
  Node& node;
  bool stopped = false;  ///< a callback may stop the very action that it is part of
};

class Action {
 public:
  virtual ~Action() = default;

  /// Called before the first `advance`, and again for every repeat.
  virtual void start(Node& /*node*/) {}
  /// Uses up to `seconds`. Once the action is over it gives the time that it did not need.
  virtual std::optional<float> advance(ActionRun& run, float seconds) = 0;
  /// Called when the action is cut short.
  virtual void interrupt(Node& /*node*/) {}
  virtual float getDuration() const = 0;
};

using ActionPtr = std::shared_ptr<Action>;

}  // namespace velmaroth
