// The last step of the knitting: the finished garment takes a shade, finger paint and stickers.
#pragma once

#include "Classes/component/Decorator.h"
#include "Classes/scene/Knit/Knit.h"
#include "Classes/scene/Knit/KnitBaseLayer.h"

namespace velmaroth {

class DecorateLayer final : public KnitBaseLayer, public Decorator {
 public:
  DecorateLayer();
  /// Null when the garment cannot be built.
  static DecorateLayer* create() { return make<DecorateLayer>(); }
  bool init();

  void itemClick(GridView& grid, long number) override;
  /// Lays a shade over the garment.
  void changeClothes(const std::string& category, long item, bool unused) override;
  void takePhoto() override { takephotos(); }

 private:
  void onFirstEnter() override { raiseTabs(); }
  void replaceView() override;
  void initElements() override { initHandHint(); }
  bool initModel();
  void pickPaint(long item);

  RefPtr<Knit> _knit;
  bool _isFirstPaint = true;
};

}  // namespace velmaroth
