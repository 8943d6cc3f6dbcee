// The story: a pen writes a page of the diary while a voice reads it, and the game goes on to the map.
#pragma once

#include "engine/device/SoundOutput.h"
#include "framework/layers/StudioLayer.h"

namespace velmaroth {

class StoryScene final : public StudioLayer {
 public:
  static StoryScene* create() { return make<StoryScene>(); }
  static Scene* scene() { return Scene::around(create()); }
  bool init();

  /// The timed end.
  void stopEffect(float seconds);
  /// The skipped end.
  void gotoNextScene();

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  bool onBackKeyDown() override;

 private:
  void onButtonClick(Widget& sender, TouchPhase type) override;
  void uncoverText();
  void writeWithPen();
  void offerSkip();
  void stopSounds();
  void leaveSoon();

  static inline bool _isFirst = false;  ///< true once a story has been entered

  SoundId _voice = kNoSound;
  SoundId _pencil = kNoSound;
};

}  // namespace velmaroth
