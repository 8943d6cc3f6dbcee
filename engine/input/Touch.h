// One finger, from the moment it goes down until it is lifted. Points are in world space.
#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace velmaroth {

enum class TouchPhase { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

class Touch final : public Ref {
 public:
  Touch(int id, Vec2 point) : _id(id), _start(point), _previous(point), _location(point) {}

  int getId() const { return _id; }
  Vec2 getStartLocation() const { return _start; }
  Vec2 getPreviousLocation() const { return _previous; }
  Vec2 getLocation() const { return _location; }
  Vec2 getDelta() const { return _location - _previous; }

  void moveTo(Vec2 point) { _previous = std::exchange(_location, point); }

 private:
  int _id;
  Vec2 _start;
  Vec2 _previous;
  Vec2 _location;
};

}  // namespace velmaroth
