// Every action there is. Times are seconds and angles are degrees clockwise.
#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/action/Easing.h"
#include "engine/core/Color.h"
#include "engine/scene/SpriteFrame.h"

namespace velmaroth {

// Moves that run on a node at the same time add up.
ActionPtr moveBy(float seconds, Vec2 offset);
ActionPtr moveTo(float seconds, Vec2 position);
/// A negative height hops downward.
ActionPtr jumpBy(float seconds, Vec2 offset, float height, int jumps);
ActionPtr jumpTo(float seconds, Vec2 position, float height, int jumps);
ActionPtr bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

ActionPtr rotateBy(float seconds, float degrees);
/// Turns the shorter way round.
ActionPtr rotateTo(float seconds, float degrees);
ActionPtr scaleBy(float seconds, float factor);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);
ActionPtr tintTo(float seconds, Color3B color);
/// Leaves the node as visible as it found it, also when it is stopped.
ActionPtr blink(float seconds, int times);
/// Shows the frames on a sprite in turn, and stays on the last.
ActionPtr animate(std::vector<SpriteFrame> frames, float secondsPerFrame);
/// Calls `apply` with the progress, from 0 to 1.
ActionPtr tween(float seconds, std::function<void(float)> apply);

ActionPtr delay(float seconds);
ActionPtr call(std::function<void()> function);
ActionPtr appear();
ActionPtr vanish();
ActionPtr removeSelf();

/// One after the other; each hands the time that it did not need to the next.
ActionPtr sequence(std::vector<ActionPtr> steps);
/// All at once.
ActionPtr spawn(std::vector<ActionPtr> parts);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);
/// Runs the action along a curve. Only a single timed action can follow one that overshoots.
ActionPtr eased(Easing easing, ActionPtr action);
/// Waits, then calls.
ActionPtr after(float seconds, std::function<void()> function);

}  // namespace velmaroth
