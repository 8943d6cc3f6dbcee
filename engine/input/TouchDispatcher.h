// Offers each new touch to the listeners of a scene, front to back, and routes the rest of it to those that claim it.
#pragma once

#include <vector>

#include "engine/input/TouchListener.h"

namespace velmaroth {

class Node;

class TouchDispatcher final {
 public:
  static TouchDispatcher& getInstance();

  void begin(Node& scene, int finger, Vec2 point);
  // These do nothing for a finger that is not down.
  void move(int finger, Vec2 point);
  void end(int finger, Vec2 point);
  void cancel(int finger);

  void cancelAll();
  /// Cancels the touches that the node's listeners have claimed, for those listeners only.
  void cancelFor(Node& node);

 private:
  struct Claim {
    WeakPtr<Node> node;
    RefPtr<TouchListener> listener;
  };
  struct Finger {
    RefPtr<Touch> touch;
    std::vector<Claim> claims;
  };

  static void collect(Node& node, std::vector<Claim>& backToFront);
  static void deliver(const Claim& claim, Touch& touch, TouchPhase phase);
  Finger* find(int finger);
  void finish(int finger, TouchPhase phase);

  std::vector<Finger> _fingers;
};

}  // namespace velmaroth
