/*
 * Builds the ready-made tweens. A factory wraps its numbers in a plan, which runs when the action
 * starts, reads the node's state at that moment and returns the function that puts the node at a
 * progress. Moves, jumps and curves share travel, which works in offsets; the other tweens set
 * absolute values and so overwrite changes made to the same property meanwhile.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/action/Tween.h"
#include "engine/scene/Sprite.h"

namespace velmaroth {
namespace {

ActionPtr planned(float seconds, Tween::Plan plan) {
  return std::make_shared<Tween>(seconds, std::move(plan));
}

/// Moves the node by steps along a path of offsets, so that other moves are not undone.
template <class Path>
Tween::Apply travel(Node& node, Path offsetAt) {
  return [&node, offsetAt, start = node.getPosition(), last = node.getPosition()](float t) mutable {
    // Whatever moved the node since the last step shifts the start. If this path left x at 5 from
    // a start of 0 and something else moved it to 8, the start becomes 3, and an offset of 6 then
    // gives 9.
    start += node.getPosition() - last;
    last = start + offsetAt(t);
    node.setPosition(last);
  };
}

Tween::Apply hop(Node& node, Vec2 offset, float height, int jumps) {
  return travel(node, [=](float t) {
    // Each jump is a parabola that peaks at the full height halfway: with 2 jumps, t = 0.25 gives
    // phase 0.5, and 4 * 0.5 * 0.5 = 1. Zero jumps keep the phase at 0, which leaves a straight
    // move.
    const float phase = std::fmod(t * static_cast<float>(jumps), 1.f);
    return offset * t + Vec2{0, height * 4 * phase * (1 - phase)};
  });
}

Tween::Apply turn(Node& node, float from, float degrees) {
  return [&node, from, degrees](float t) { node.setRotation(from + degrees * t); };
}

Tween::Apply grow(Node& node, Vec2 to) {
  return [&node, from = node.getScaleXY(), to](float t) {
    node.setScale(std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t));
  };
}

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float t) {
  // An easing may overshoot the range from 0 to 1, and casting a float that does not fit the byte
  // is undefined, hence the clamp. Fractions are cut off: halfway from 0 to 255 is 127.
  return static_cast<std::uint8_t>(std::clamp(from + (to - from) * t, 0.f, 255.f));
}

ActionPtr fadeTo(float seconds, std::uint8_t opacity) {
  return planned(seconds, [opacity](Node& node) {
    return [&node, from = node.getOpacity(), opacity](float t) { node.setOpacity(mix(from, opacity, t)); };
  });
}

class Blink final : public Tween {
 public:
  using Tween::Tween;
  // Going to progress 1 restores the visibility from before the start; otherwise a blink cut short
  // could leave the node hidden.
  void interrupt(Node& /*node*/) override { finish(); }
};

}  // namespace

ActionPtr moveBy(float seconds, Vec2 offset) {
  return jumpBy(seconds, offset, 0, 0);
}

ActionPtr moveTo(float seconds, Vec2 position) {
  return jumpTo(seconds, position, 0, 0);
}

ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps) {
  return planned(seconds, [=](Node& node) { return hop(node, offset, height, jumps); });
}

ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps) {
  // The offset is fixed at the start, so other moves during the jump shift the landing point too.
  return planned(seconds, [=](Node& node) { return hop(node, position - node.getPosition(), height, jumps); });
}

ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end) {
  return planned(seconds, [=](Node& node) {
    return travel(node, [=, from = node.getPosition()](float t) {
      const float rest = 1 - t;
      // A cubic Bézier curve relative to its start, which is why the term of the start point
      // itself is missing. At t = 1 only end - from remains.
      return (control1 - from) * (3 * rest * rest * t) + (control2 - from) * (3 * rest * t * t) +
             (end - from) * (t * t * t);
    });
  });
}

ActionPtr rotateBy(float seconds, float degrees) {
  return planned(seconds, [=](Node& node) { return turn(node, node.getRotation(), degrees); });
}

ActionPtr rotateTo(float seconds, float degrees) {
  return planned(seconds, [=](Node& node) {
    // The remainder is the shortest way, from -180 to 180 degrees. From 350 to 10 it is 20, so the
    // turn runs from -10 to 10 and ends on the very number asked for.
    const float way = std::remainder(degrees - node.getRotation(), 360.f);
    return turn(node, degrees - way, way);
  });
}

ActionPtr scaleBy(float seconds, float factor) {
  return planned(seconds, [=](Node& node) { return grow(node, node.getScaleXY() * factor); });
}

ActionPtr scaleTo(float seconds, float scale) {
  return planned(seconds, [=](Node& node) { return grow(node, {scale, scale}); });
}

ActionPtr fadeIn(float seconds) {
  return fadeTo(seconds, kOpaque);
}

ActionPtr fadeOut(float seconds) {
  return fadeTo(seconds, 0);
}

ActionPtr tintTo(float seconds, Color3B color) {
  return planned(seconds, [color](Node& node) {
    return [&node, from = node.getColor(), color](float t) {
      node.setColor({mix(from.r, color.r, t), mix(from.g, color.g, t), mix(from.b, color.b, t)});
    };
  });
}

ActionPtr blink(float seconds, int times) {
  return std::make_shared<Blink>(seconds, [times](Node& node) {
    return [&node, times, wasVisible = node.isVisible()](float t) {
      // Each blink is hidden for its first half and shown for its second. The end needs its own
      // case, since a whole number of blinks has phase 0 there, which would hide the node.
      node.setVisible(t >= 1 ? wasVisible : std::fmod(t * static_cast<float>(times), 1.f) > 0.5f);
    };
  });
}

ActionPtr animate(std::vector<SpriteFrame> frames, float secondsPerFrame) {
  // Counted before the frames are moved into the plan, because the order in which arguments are
  // evaluated is not fixed.
  const auto count = static_cast<float>(frames.size());
  return planned(count * secondsPerFrame, [frames = std::move(frames), count](Node& node) {
    // The frames are borrowed from the plan, which the tween keeps beside this function. A node
    // that is no sprite shows nothing new, but the action still takes its time.
    return [sprite = dynamic_cast<Sprite*>(&node), &frames, count](float t) {
      if (!sprite || frames.empty()) return;
      // The slack keeps rounding from holding a frame back at its boundary, and the clamp keeps t
      // = 1 on the last one: 4 frames give 4, cut to index 3. An empty list must return earlier,
      // as its upper bound would be -1.
      sprite->setSpriteFrame(frames[static_cast<std::size_t>(std::clamp(t * count + kTimeSlack, 0.f, count - 1))]);
    };
  });
}

ActionPtr tween(float seconds, std::function<void(float)> apply) {
  return planned(seconds, [apply = std::move(apply)](Node&) { return apply; });
}

ActionPtr delay(float seconds) {
  return tween(seconds, [](float) {});
}

}  // namespace velmaroth
