// A keyed animation, as layouts, skeletons and armatures all write it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/action/Easing.h"

namespace velmaroth {

class Node;

struct Pose {
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1, 1};

  static Pose of(const Node& node);
  void applyTo(Node& node) const;
};

struct Track {
  enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Opacity, Visible };
  struct Key {
    float time;
    float value;
    Easing easing;  ///< of the way to the next key
  };

  float valueAt(float time) const;
  /// Sets the one property that this track keys, from its rest value.
  void apply(float time, const Pose& rest, Pose& pose) const;
  void apply(float time, const Pose& rest, Node& node) const;

  std::size_t target = 0;  ///< the number of a bone, or of a layout's node
  Property property = Property::X;
  std::vector<Key> keys;  ///< at least one, in order of time
};

struct Clip {
  std::string name;
  float seconds = 0;
  bool loop = false;
  std::vector<Track> tracks;
};

/// Null when there is none of that name.
const Clip* findClip(const std::vector<Clip>& clips, std::string_view name);

/// How far a clip has played.
struct Playhead {
  /// Gives true when the clip has reached its end. A looping one then starts over; any other stays at the end.
  bool advance(float seconds);

  const Clip* clip = nullptr;
  bool loop = false;
  float time = 0;
};

}  // namespace velmaroth
