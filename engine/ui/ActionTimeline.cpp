/*
 * Poses target nodes from the tracks of the current clip, at the time its playhead has reached.
 */
#include "engine/ui/ActionTimeline.h"

#include <algorithm>

#include "engine/core/Notify.h"

namespace velmaroth {

bool ActionTimeline::play(std::string_view name, Loop loop) {
  const Clip* clip = findClip(_clips, name);
  if (!clip) return false;
  // The playhead points into _clips, so that list must not change during play.
  _playhead = {clip, loop == Loop::Yes};
  _playing = true;
  // Shows the first pose at once, without waiting for the next advance.
  apply(*clip, 0);
  return true;
}

void ActionTimeline::advance(float seconds) {
  if (!_playing) return;
  const bool complete = _playhead.advance(seconds);
  apply(*_playhead.clip, _playhead.time);
  if (!complete) return;
  _playing = _playhead.loop;
  // Comes after _playing is settled, so a callback that calls play() keeps its new animation
  // running.
  notify(_onLastFrame);
}

void ActionTimeline::apply(const Clip& clip, float time) const {
  for (const Track& track : clip.tracks) {
    const Target& target = _targets[track.target];
    if (Node* node = target.node) track.apply(time, target.rest, *node);
  }
}

bool ActionTimeline::moves(std::size_t target) const {
  const auto keysPosition = [target](const Track& track) {
    return track.target == target && (track.property == Track::Property::X || track.property == Track::Property::Y);
  };
  return std::ranges::any_of(_clips, [&](const Clip& clip) { return std::ranges::any_of(clip.tracks, keysPosition); });
}

}  // namespace velmaroth
