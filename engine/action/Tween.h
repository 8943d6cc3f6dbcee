// An action of a fixed length that is a function of its progress.
#pragma once

#include <functional>

#include "engine/action/Action.h"
#include "engine/action/Easing.h"

namespace velmaroth {

class Tween : public Action {
 public:
  /// Puts the node at a progress from 0 to 1.
  using Apply = std::function<void(float)>;
  /// Looks at the node as the action starts, and says how to go on from there.
  using Plan = std::function<Apply(Node&)>;

  Tween(float seconds, Plan plan) : _seconds(seconds), _plan(std::move(plan)) {}

  void setEasing(Easing easing) { _easing = easing; }

  void start(Node& node) override {
    _elapsed = 0;
    _apply = _plan(node);
  }

  std::optional<float> advance(ActionRun& /*run*/, float seconds) override {
    _elapsed += seconds;
    const bool over = _elapsed + kTimeSlack >= _seconds;
    _apply(over ? 1 : _easing(static_cast<float>(_elapsed / _seconds)));
    if (!over) return {};
    return _elapsed > _seconds ? static_cast<float>(_elapsed - _seconds) : 0;
  }

  float getDuration() const override { return _seconds; }

 protected:
  void finish() { _apply(1); }

 private:
  float _seconds;
  Plan _plan;
  Easing _easing = ease::linear;
  Apply _apply;
  double _elapsed = 0;
};

}  // namespace velmaroth
