/*
 * Works out what a clip's tracks say at a given time and puts it on a pose or a node. The playhead
 * supplies the time, and values are taken relative to a rest pose, so that one does not build up
 * on the last.
 */
#include "engine/animation/Clip.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace velmaroth {

Pose Pose::of(const Node& node) {
  return {node.getPosition(), node.getRotation(), node.getScaleXY()};
}

void Pose::applyTo(Node& node) const {
  node.setPosition(position);
  node.setRotation(rotation);
  node.setScale(scale.x, scale.y);
}

float Track::valueAt(float time) const {
  // Finds the first key later than the time. Before the first key its value holds, after the last
  // key that one's. The next key is strictly later than the previous, so the division below is
  // never by zero, even when keys share a time.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end() || property == Property::Visible) return last.value;
  // With linear easing, keys of 0 at 1 s and 10 at 3 s give progress 0.5 at 2 s, and so 5.
  return std::lerp(last.value, next->value, last.easing((time - last.time) / (next->time - last.time)));
}

void Track::apply(float time, const Pose& rest, Pose& pose) const {
  const float value = valueAt(time);
  if (property == Property::X) pose.position.x = rest.position.x + value;
  if (property == Property::Y) pose.position.y = rest.position.y + value;
  if (property == Property::Rotation) pose.rotation = rest.rotation + value;
  if (property == Property::Scale || property == Property::ScaleX) pose.scale.x = rest.scale.x * value;
  if (property == Property::Scale || property == Property::ScaleY) pose.scale.y = rest.scale.y * value;
}

void Track::apply(float time, const Pose& rest, Node& node) const {
  if (property == Property::Opacity) {
    node.setOpacity(premultiplied(kWhite, valueAt(time)).a);
  } else if (property == Property::Visible) {
    node.setVisible(valueAt(time) != 0);
  } else {
    // Starts from the node's present pose, so that what other tracks have set is kept.
    Pose pose = Pose::of(node);
    apply(time, rest, pose);
    pose.applyTo(node);
  }
}

const Clip* findClip(const std::vector<Clip>& clips, std::string_view name) {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

bool Playhead::advance(float seconds) {
  time += seconds;
  if (time + kTimeSlack < clip->seconds) return false;
  // The slack can end a clip slightly early, hence the max. A looping clip of 2 s at 2.3 s goes on
  // at 0.3 s; one of length 0 stays put, which avoids fmod by zero.
  time = loop && clip->seconds > 0 ? std::fmod(std::max(0.f, time - clip->seconds), clip->seconds) : clip->seconds;
  return true;
}

}  // namespace velmaroth
