// A small animated figure of bones that are nodes, built from data that has been registered beforehand.
#pragma once

#include "engine/animation/Bone.h"

namespace velmaroth {

enum class MovementEventType { Start = 0, Complete = 1, LoopComplete = 2 };

class Armature : public Node {
 public:
  using MovementCallback = std::function<void(Armature&, MovementEventType, const std::string& animation)>;

  /// Null when no registered file holds an armature of that name.
  static Armature* create(const std::string& name) { return make<Armature>(name); }
  bool init(const std::string& name);

  /// Null for an unknown name.
  Bone* getBone(std::string_view name) const;
  const std::vector<RefPtr<Bone>>& getBones() const { return _bones; }

  /// Plays from the start, looping if the animation says so. An unknown one is logged.
  void play(const std::string& animation);
  void playWithIndex(std::size_t index);
  void stop() { _playhead = {}; }
  /// Empty when nothing plays.
  std::string getCurrentAnimation() const { return _playhead.clip ? _playhead.clip->name : ""; }
  /// Events come with the frames' updates, never from inside `play`.
  void setMovementCallback(MovementCallback callback) { _onMovement = std::move(callback); }

  void update(float seconds) override;
  /// The box around the bones' displays.
  Rect getLocalBounds() const override;

 private:
  void applyPose();
  void announce(MovementEventType type, const Clip& clip);

  std::shared_ptr<const ArmatureData> _data;
  std::vector<RefPtr<Bone>> _bones;
  Playhead _playhead;
  bool _startIsUnannounced = false;
  MovementCallback _onMovement;
};

}  // namespace velmaroth
