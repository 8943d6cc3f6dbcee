// The second step of the knitting: pick a wool, and swipe to and fro until the garment has come off the needles.
#pragma once

#include "Classes/component/HandHint.h"
#include "Classes/component/ItemPanel.h"
#include "Classes/component/ProgressGauge.h"
#include "Classes/scene/Knit/Garment.h"
#include "Classes/scene/Knit/GarmentSprite.h"
#include "Classes/scene/Knit/KnitBaseLayer.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/device/SoundOutput.h"
#include "engine/scene/ClippingNode.h"

namespace velmaroth {

class ColorLayer final : public KnitBaseLayer, public ItemPanel {
 public:
  /// The counted moves that make a garment.
  static constexpr int kStitches = 750;

  ColorLayer() : ItemPanel(kStepLacksAdapter) {}
  /// Null when the hands, the first cloth, the mask, the panel or the gauge is missing.
  static ColorLayer* create() { return make<ColorLayer>(); }
  bool init();
  /// The pictures that the step shows whatever the garment, for the step before it to load in the background.
  static std::vector<std::string> getPictures();
  /// Those that it first shows of the garment, for the step in which it is chosen to load in the background.
  static std::vector<std::string> getPictures(const Garment& garment);

  /// Hears the three category buttons.
  void onUiClick(Widget& sender, TouchPhase type);
  void itemClick(GridView& grid, long number) override;
  /// Puts that wool on the needles and stores the pick. One whose pictures do not load leaves the last.
  void changeClothes(const std::string& category, long item);

  bool onHandClickBegin(Touch& touch);
  void onHandClickMove(Touch& touch);
  void onHandClickEnd(Touch& touch);
  void knitStart() { ++_knitCount; }
  void knitEnd();
  static void knitStartEvent(int track);
  static void knitEndEvent(int track);

  std::string getDressRootPath() const override { return Garment::kRoot; }
  std::string getIconPath(const std::string& category) const override;

 private:
  void onFirstEnter() override { raiseTabs(); }
  void replaceView() override;
  void initElements() override;
  void initUI();
  bool initModel();
  void stitch();
  void silenceNeedles();
  void showKnitHint(bool show) const;

  Garment _garment;
  RefPtr<SkeletonAnimation> _knitSkeleton;  ///< the hands and their needles
  RefPtr<ClippingNode> _clothClip;          ///< hides what is still above the needles
  RefPtr<GarmentSprite> _cloth;
  RefPtr<Sprite> _yarn;  ///< shows the pick while there is hardly any cloth, and ties the cloth to the needles
  RefPtr<ProgressGauge> _barFrame;
  std::optional<HandHint> _handHint;
  std::optional<HiddenArmature> _knitHint;

  int _knitCount = 0;
  bool _canKnit = false;
  bool _barShown = false;
  bool _firstPick = true;
  std::optional<SoundId> _knitSoundId;
};

}  // namespace velmaroth
