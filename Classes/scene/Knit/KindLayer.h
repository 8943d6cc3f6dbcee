// The first step of the knitting: page to a kind of garment, confirm it, and choose one of its styles.
#pragma once

#include <string>
#include <vector>

#include "Classes/scene/Knit/GarmentSprite.h"
#include "Classes/scene/Knit/KnitBaseLayer.h"
#include "Classes/sprites/IconBarLayer.h"

namespace velmaroth {

class KindLayer final : public KnitBaseLayer {
 public:
  static KindLayer* create() { return make<KindLayer>(); }
  bool init() { return initWithStepType(KnitStepType::Kind); }
  /// What the styles of the kind show once it is confirmed: the bar, then each style's preview, the first first.
  static std::vector<std::string> getStylePictures(int kind);

  /// Hears the kind bar: locks it, and offers the button that confirms the kind.
  void showKnitStyleTable(int kind, bool unused);
  /// Hears the two arrows.
  void onEventClick(Widget& sender, TouchPhase type);
  /// Hears the style bar.
  void onEventKnitClick(int style);
  /// Shows the style and stores it. One whose pictures do not load changes nothing.
  void changeClothSkin(int style);

 private:
  void replaceView() override;
  void initElements() override;
  void confirmKind(int kind);
  void showStyleBar(int kind);
  void showPreview(int kind);

  WeakPtr<IconBarLayer> _kindBar;
  RefPtr<GarmentSprite> _preview;
  RefPtr<Button> _confirm;
};

}  // namespace velmaroth
