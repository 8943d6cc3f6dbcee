/*
 * Turns the JSON of animations into clips. Tracks name their targets in the file but hold indices
 * afterwards, so the caller's list of names must be in the same order as the things it will
 * animate. An invalid track throws out of the whole read, and no partial list of clips is
 * returned.
 */
#include "engine/animation/ClipReader.h"

#include <algorithm>

namespace velmaroth {
namespace {

Track::Key readKey(const json::Value& key) {
  // A key is an array of time, value and an optional easing: [0.5, 10, "out"] is 10 at half a
  // second, leaving with sineOut. Without a third entry the way to the next key is eased by sine.
  const std::string easing = key.size() > 2 ? key.at(2).get<std::string>() : "sine";
  return {json::number(key.at(0)), json::number(key.at(1)),
          json::choose<Easing>(easing, {{"linear", ease::linear},
                                        {"sine", ease::sineInOut},
                                        {"in", ease::sineIn},
                                        {"out", ease::sineOut},
                                        {"back", ease::backOut},
                                        {"step", ease::step}})};
}

Track readTrack(const json::Value& object, const std::vector<std::string>& targets) {
  using enum Track::Property;
  Track track{.target = indexOfName(targets, json::text(object, "target")),
              .property = json::choose<Track::Property>(json::text(object, "property"), {{"x", X},
                                                                                         {"y", Y},
                                                                                         {"rotation", Rotation},
                                                                                         {"scale", Scale},
                                                                                         {"scaleX", ScaleX},
                                                                                         {"scaleY", ScaleY},
                                                                                         {"opacity", Opacity},
                                                                                         {"visible", Visible}})};
  for (const json::Value& key : json::list(object, "keys")) track.keys.push_back(readKey(key));
  // Track::valueAt relies on both: it reads the first key unasked and searches by time. Equal
  // times pass, and make the value jump.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Track::Key::time)) {
    throw json::Invalid("a track needs keys, in order of time");
  }
  return track;
}

}  // namespace

Pose readPose(const json::Value& object) {
  // Missing entries give the neutral pose, which neither moves, turns nor scales.
  return {json::pair(object, "position", {}), json::number(object, "rotation", 0), json::pair(object, "scale", {1, 1})};
}

std::size_t indexOfName(const std::vector<std::string>& names, const std::string& name) {
  const auto found = std::ranges::find(names, name);
  // An empty name is refused even if something in the list has no name. Of several equal names,
  // the first is taken.
  if (name.empty() || found == names.end()) throw json::Invalid("nothing is named \"" + name + '"');
  return found - names.begin();
}

std::vector<Clip> readClips(const json::Value& object, const std::vector<std::string>& targets) {
  std::vector<Clip> clips;
  for (const json::Value& entry : json::list(object, "animations")) {
    // Without a length the clip has 0 seconds, so a playhead reaches its end at the first advance.
    Clip clip{json::text(entry, "name"), json::number(entry, "seconds", 0), json::flag(entry, "loop", false), {}};
    for (const json::Value& track : json::list(entry, "tracks")) clip.tracks.push_back(readTrack(track, targets));
    clips.push_back(std::move(clip));
  }
  return clips;
}

}  // namespace velmaroth
