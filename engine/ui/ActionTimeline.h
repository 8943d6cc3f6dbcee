// Plays the named animations of a layout, one at a time.
#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Loop.h"
#include "engine/scene/Node.h"

namespace velmaroth {

class ActionTimeline final {
 public:
  /// A node that tracks may aim at, and the pose that they count from.
  struct Target {
    WeakPtr<Node> node;
    Pose rest;
  };

  /// Takes the place of what was playing. A name that the layout lacks changes nothing and gives false.
  bool play(std::string_view name, Loop loop = Loop::No);
  bool isPlaying() const { return _playing; }
  /// Called each time an animation reaches its end.
  void setLastFrameCallback(std::function<void()> callback) { _onLastFrame = std::move(callback); }

 private:
  friend class LayoutRoot;

  void advance(float seconds);
  void apply(const Clip& clip, float time) const;
  /// Whether some animation keys the position of that target.
  bool moves(std::size_t target) const;

  std::vector<Target> _targets;
  std::vector<Clip> _clips;
  Playhead _playhead;
  bool _playing = false;
  std::function<void()> _onLastFrame;
};

}  // namespace velmaroth
