// The love letter's last step: the heroine as she has been styled, beside her card, ready to be photographed.
#pragma once

#include "Classes/component/FigureLook.h"
#include "Classes/component/LookPreparation.h"
#include "Classes/component/Photographer.h"
#include "Classes/scene/Letter/LetterBaseLayer.h"

namespace velmaroth {

class LetterShow final : public LetterBaseLayer, public FigureLook, public Photographer {
 public:
  LetterShow() : Photographer(*this, PhotoStyle::Portrait) {}
  static LetterShow* create() { return make<LetterShow>(); }
  bool init();
  /// Makes ready in the background the pictures that the step will show, as `GameData` holds the look now. The step
  /// is built from them while the preparation lives.
  static std::unique_ptr<LookPreparation> preparePictures();

  /// Places the model and the card, and lets the player drag either.
  void initModel();
  /// Dresses the model in what the make-up, the salon and the dress-up have left in `GameData`.
  void replaceModel();
  /// Dresses a figure as this step does.
  static void dress(FigureLook& figure);

  /// Asks for the permission to keep pictures; the capture follows the answer.
  void takePhoto() override;
  void onPermissionGrantedResult(int requestCode, bool granted);
  /// This step has no controls of its own.
  static void onUiClick(Widget& /*sender*/, TouchPhase /*type*/) {}

  void onEnter() override;

 private:
  void onFirstEnter() override;
};

}  // namespace velmaroth
