// The card's back: a stamp and seals on the side with the address, and a lip print on the other.
#pragma once

#include "Classes/scene/Letter/LetterCardLayer.h"

namespace velmaroth {

class LetterBackLayer final : public LetterCardLayer {
 public:
  LetterBackLayer();
  static LetterBackLayer* create() { return make<LetterBackLayer>(); }
  bool init() { return initCardStep(LetterStepType::Back); }

  void replaceView() override;
  void initElements() override;
  bool initModel() override;

  void onUiClick(CheckBox& sender, CheckBox::EventType type) override;
  void itemClick(GridView& grid, long item) override;

 private:
  void turnCard(bool toLips);
  void pickStamp(int item);
  void pickLip(int item);
  void pickSeal(long item);

  std::optional<HiddenArmature> _zoom;
  std::vector<WeakPtr<NailDecoSprite>> _seals;
  bool _hasStamp = false;
  bool _lipsWereOpened = false;
};

}  // namespace velmaroth
