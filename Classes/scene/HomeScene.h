// The title screen: the player drags a key into the lock of a diary, which opens on the story.
#pragma once

#include "Classes/component/SpineUtils.h"
#include "framework/layers/StudioLayer.h"

namespace velmaroth {

class HomeScene final : public StudioLayer {
 public:
  static HomeScene* create() { return make<HomeScene>(); }
  static Scene* scene() { return Scene::around(create()); }
  bool init();
  /// The larger pictures that the screen shows, for the screen before it to load in the background.
  static std::vector<std::string> getPictures();

  static void slotShow(SkeletonAnimation* skeleton, const std::string& slotName, bool show) {
    SpineUtils::slotShow(skeleton, slotName, show);
  }
  void gotoNextScene();
  static void clickedMoreGameButton();

  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override;
  bool onBackKeyDown() override;

 private:
  void onButtonClick(Widget& sender, TouchPhase type) override;
  SkeletonAnimation* addSkeleton(const char* name, int z);
  void addMoreGamesButton();
  void addRateButton();
  void addPrivacyButton();
  void listenForKey();
  bool pickUpKey(const Touch& touch);
  void dragKey(const Touch& touch);
  /// Where a child could no longer see and touch a fingertip's worth of the key itself, its gold and its heart rather
  /// than the glow around them, it glides back to where it lay at the start.
  void letGoOfKey();
  bool canKeyBeTaken() const;
  void openLock();

  static inline bool _isFirstHome = false;  ///< true once a home screen has been entered

  RefPtr<SkeletonAnimation> _hand;
  RefPtr<SkeletonAnimation> _diary;
  RefPtr<TouchListener> _keyListener;
  std::vector<WeakPtr<Widget>> _cornerButtons;  ///< over the key wherever it lies
  bool _keyIsHeld = false;
};

}  // namespace velmaroth
