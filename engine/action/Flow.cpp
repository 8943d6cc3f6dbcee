/*
 * Builds larger actions out of others: in turn, side by side, or with their time bent along a
 * curve. Each combination passes `start`, `advance` and `interrupt` on to what it holds. An empty
 * result of `advance` means still running or stopped, while a value is the time left over, which
 * lets one frame finish a step and go on into the next. Progress is kept in the action itself and
 * reset by `start`, so one object can be repeated but cannot serve two runs at once.
 */
#include <algorithm>
#include <limits>

#include "engine/action/Actions.h"
#include "engine/action/Tween.h"
#include "engine/scene/Node.h"

namespace velmaroth {
namespace {

constexpr long kForever = std::numeric_limits<long>::max();

// Does its deed in `advance`, not in `start`, and hands back all the time, so that the next step
// loses none.
class Instant final : public Action {
 public:
  explicit Instant(std::function<void(Node&)> deed) : _deed(std::move(deed)) {}

  std::optional<float> advance(ActionRun& run, float seconds) override {
    _deed(run.node);
    return seconds;
  }
  float getDuration() const override { return 0; }

 private:
  std::function<void(Node&)> _deed;
};

/// Runs its steps in turn, for some rounds.
class Sequence final : public Action {
 public:
  Sequence(std::vector<ActionPtr> steps, long rounds) : _steps(std::move(steps)), _rounds(rounds) {}

  void start(Node& node) override {
    _round = 0;
    _step = 0;
    if (!isOver()) _steps.front()->start(node);
  }

  std::optional<float> advance(ActionRun& run, float seconds) override {
    while (!isOver()) {
      const auto left = _steps[_step]->advance(run, seconds);
      // The step may have called something that stopped this run; nothing more may be started on
      // the node then.
      if (!left || run.stopped) return {};
      // A step that needed 0.1 of 0.25 seconds leaves 0.15 for the next.
      seconds = *left;
      // A single step wraps to 0 at once, so each time it ends counts as a round. `repeat` rests
      // on this.
      _step = (_step + 1) % _steps.size();
      if (_step == 0) ++_round;
      // Checked before the next `start`, or the first step would be started once more after the
      // last round.
      if (isOver()) break;
      _steps[_step]->start(run.node);
      // Endless rounds that take no time would never let the frame end.
      if (_step == 0 && _rounds == kForever && roundSeconds() <= kTimeSlack) return {};
    }
    return seconds;
  }

  void interrupt(Node& node) override {
    if (!isOver()) _steps[_step]->interrupt(node);
  }

  float getDuration() const override { return roundSeconds() * static_cast<float>(_rounds); }

 private:
  // No steps, or no rounds to do, counts as over from the outset, which keeps `front` and the
  // remainder by `size` away from an empty list.
  bool isOver() const { return _steps.empty() || _round >= _rounds; }

  float roundSeconds() const {
    float seconds = 0;
    for (const ActionPtr& step : _steps) seconds += step->getDuration();
    return seconds;
  }

  std::vector<ActionPtr> _steps;
  long _rounds;
  long _round = 0;
  std::size_t _step = 0;
};

class Spawn final : public Action {
 public:
  explicit Spawn(std::vector<ActionPtr> parts) : _parts(std::move(parts)) {}

  void start(Node& node) override {
    // A copy to strike finished parts from; `_parts` stays whole for the next `start` and for the
    // duration.
    _running = _parts;
    for (const ActionPtr& part : _parts) part->start(node);
  }

  std::optional<float> advance(ActionRun& run, float seconds) override {
    float unused = seconds;
    for (ActionPtr& part : _running) {
      const auto left = part->advance(run, seconds);
      if (run.stopped) return {};
      if (!left) continue;
      // The part that ends last decides: if two end in this frame with 0.03 and 0.01 seconds left,
      // 0.01 is unused.
      unused = std::min(unused, *left);
      // Only emptied here, because erasing would upset the loop over the same list.
      part = nullptr;
    }
    std::erase(_running, nullptr);
    return _running.empty() ? std::optional(unused) : std::nullopt;
  }

  void interrupt(Node& node) override {
    for (const ActionPtr& part : _running) {
      // A callback can stop the run halfway through `advance`, when parts that ended earlier in
      // that pass are null but not yet erased.
      if (part) part->interrupt(node);
    }
  }

  float getDuration() const override {
    float seconds = 0;
    for (const ActionPtr& part : _parts) seconds = std::max(seconds, part->getDuration());
    return seconds;
  }

 private:
  std::vector<ActionPtr> _parts;
  std::vector<ActionPtr> _running;
};

/// Hands time to a group of actions faster or slower than it passes.
class Paced final : public Action {
 public:
  Paced(Easing easing, ActionPtr inner) : _easing(easing), _inner(std::move(inner)) {}

  void start(Node& node) override {
    _elapsed = _handed = 0;
    _inner->start(node);
  }

  std::optional<float> advance(ActionRun& run, float seconds) override {
    const float duration = getDuration();
    _elapsed += seconds;
    // Halfway through 2 seconds `sineIn` gives 0.293, so 0.586 seconds are due instead of 1.
    // Before the end the sum due never falls, as actions cannot be run backwards. From the end on
    // real time counts, so the surplus comes back to the caller; a duration of 0 goes this way too
    // and is not divided by.
    const float due = _elapsed >= duration ? _elapsed : std::max(_handed, _easing(_elapsed / duration) * duration);
    // `due` is a total since the start, so only its growth since the last frame is handed on.
    return _inner->advance(run, due - std::exchange(_handed, due));
  }

  void interrupt(Node& node) override { _inner->interrupt(node); }
  float getDuration() const override { return _inner->getDuration(); }

 private:
  Easing _easing;
  ActionPtr _inner;
  float _elapsed = 0;
  float _handed = 0;
};

}  // namespace

ActionPtr call(std::function<void()> function) {
  return std::make_shared<Instant>([function = std::move(function)](Node&) {
    // Calling an empty `std::function` would throw, so none given means nothing to do.
    if (function) function();
  });
}

ActionPtr appear() {
  return std::make_shared<Instant>([](Node& node) { node.setVisible(true); });
}

ActionPtr vanish() {
  return std::make_shared<Instant>([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
  return std::make_shared<Instant>([](Node& node) { node.removeFromParent(); });
}

ActionPtr sequence(std::vector<ActionPtr> steps) {
  return std::make_shared<Sequence>(std::move(steps), 1);
}

ActionPtr spawn(std::vector<ActionPtr> parts) {
  return std::make_shared<Spawn>(std::move(parts));
}

ActionPtr repeat(ActionPtr action, int times) {
  return std::make_shared<Sequence>(std::vector{std::move(action)}, times);
}

ActionPtr repeatForever(ActionPtr action) {
  return std::make_shared<Sequence>(std::vector{std::move(action)}, kForever);
}

ActionPtr eased(Easing easing, ActionPtr action) {
  // A tween takes the curve itself and is changed in place, so the caller gets the same object
  // back. Anything else is wrapped, and its time is bent instead.
  auto* single = dynamic_cast<Tween*>(action.get());
  if (!single) return std::make_shared<Paced>(easing, std::move(action));
  single->setEasing(easing);
  return action;
}

ActionPtr after(float seconds, std::function<void()> function) {
  return sequence({delay(seconds), call(std::move(function))});
}

}  // namespace velmaroth
