// The card's front: it takes lace, a shade, tags, paint, and two heart halves that are dragged into place.
#pragma once

#include <set>

#include "Classes/scene/Letter/LetterCardLayer.h"

namespace velmaroth {

class LetterFrontLayer final : public LetterCardLayer {
 public:
  LetterFrontLayer();
  static LetterFrontLayer* create() { return make<LetterFrontLayer>(); }
  bool init() { return initCardStep(LetterStepType::Front); }

  void replaceView() override;
  void initElements() override;
  void onEnterTransitionDidFinish() override;

  void onUiClick(CheckBox& sender, CheckBox::EventType type) override;
  void itemClick(GridView& grid, long item) override;
  void changeClothes(const std::string& category, long item, bool unused) override;
  /// This step has no photo to save.
  static void saveToPhotoAlbum(RenderTexture* /*photo*/) {}

 private:
  /// A heart half that has been picked and is not yet in its place.
  struct LooseHeart {
    WeakPtr<NailDecoSprite> sticker;
    int item = 0;
  };

  ItemPanelStyle getPanelStyle() override;
  void onFirstEnter() override;

  void pickPaint(long item);
  void pickTag(long item);
  void pickHeart(Letter::Side side, long item);
  void handOutHeart(Letter::Side side, const std::string& picture);
  void takeBackHeart(Letter::Side side);
  void joinHeart(Letter::Side side);
  void hintOnce();
  LooseHeart& looseHeart(Letter::Side side) { return side == Letter::Left ? _leftHeart : _rightHeart; }

  RefPtr<ScrollView> _categoryBar;
  bool _barHasScrolled = false;
  LooseHeart _leftHeart;
  LooseHeart _rightHeart;
  std::set<std::string> _hinted;  ///< categories
};

}  // namespace velmaroth
