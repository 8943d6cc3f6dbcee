/*
 * Builds a tree of bones from registered data and plays that data's clips on it. Calling play sets
 * the playhead and poses the bones at once; each update then moves the playhead, poses again and
 * reports events. The clips belong to the shared data, which the armature holds, so the playhead's
 * pointer stays valid. A successful init must come first.
 */
#include "engine/animation/Armature.h"

#include "engine/core/Log.h"
#include "engine/core/Notify.h"

namespace velmaroth {

bool Armature::init(const std::string& name) {
  _data = ArmatureDataManager::getInstance().find(name);
  if (!_data) return false;
  setCascadeOpacity(true);
  for (const BoneData& data : _data->bones) {
    // A parent is an index into the bones made so far, which works because the data lists parents
    // first. A bone without one hangs from the armature itself.
    auto* bone = autoreleased<Bone>(data);
    (data.parent ? *_bones[*data.parent] : static_cast<Node&>(*this)).addChild(bone);
    _bones.emplace_back(bone);
  }
  setContentSize(Armature::getLocalBounds().size);
  scheduleUpdate();
  return true;
}

Bone* Armature::getBone(std::string_view name) const {
  for (const auto& bone : _bones) {
    if (bone->getBoneData().name == name) return bone;
  }
  return nullptr;
}

void Armature::play(const std::string& animation) {
  const Clip* clip = findClip(_data->clips, animation);
  if (!clip) {
    logLine("the armature \"%s\" has no animation \"%s\"", _data->name, animation);
    return;
  }
  _playhead = {clip, clip->loop};
  _startIsUnannounced = true;
  applyPose();
}

void Armature::playWithIndex(std::size_t index) {
  // An index out of range is passed on as text, so that play logs it like an unknown name.
  play(index < _data->clips.size() ? _data->clips[index].name : std::to_string(index));
}

void Armature::update(float seconds) {
  if (_playhead.clip && std::exchange(_startIsUnannounced, false)) announce(MovementEventType::Start, *_playhead.clip);
  // Checked again because the callback for the start may have called stop.
  if (!_playhead.clip) return;
  const Clip& clip = *_playhead.clip;
  const bool complete = _playhead.advance(seconds);
  applyPose();
  if (!complete) return;
  // Stopping comes before the announcement, so that a callback can play the next clip without
  // having it cleared afterwards.
  if (!clip.loop) stop();
  announce(clip.loop ? MovementEventType::LoopComplete : MovementEventType::Complete, clip);
}

void Armature::applyPose() {
  for (const Track& track : _playhead.clip->tracks) _bones[track.target]->follow(track, _playhead.time);
}

void Armature::announce(MovementEventType type, const Clip& clip) {
  notify(_onMovement, *this, type, clip.name);
}

Rect Armature::getLocalBounds() const {
  std::optional<Rect> bounds;
  for (const auto& bone : _bones) {
    const Node* display = bone->getDisplayNode();
    if (!display) continue;
    Affine toArmature;
    for (const Node* node = display; node && node != this; node = node->getParent()) {
      // Each step puts the parent's transform on the left, so the display's own applies first and
      // the armature's own is left out.
      toArmature = node->getNodeToParentTransform() * toArmature;
    }
    const Rect box = toArmature.boxOf(display->getLocalBounds());
    bounds = bounds ? bounds->united(box) : box;
  }
  return bounds.value_or(Rect{});
}

}  // namespace velmaroth
