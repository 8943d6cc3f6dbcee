// The ways from one screen to another. Each leads through the loading screen.
#pragma once

#include "Classes/SceneController.h"
#include "framework/services/SingleTon.h"

namespace velmaroth {

/// An entry that is made while another is under way is ignored, and is not counted.
class SceneEnterController final : public SingleTon<SceneEnterController> {
 public:
  enum class Screen { Story, Home, Map, MakeUp, HairSalon, DressUp, Knit, Letter };

  void enterStoryScene() { enter(Screen::Story, Ad::None); }
  void enterHomeScene() { enter(Screen::Home, Ad::None); }
  void enterHomeSceneWithCrossPromo() { enter(Screen::Home, Ad::CrossPromotion); }
  void enterMapScene() { enter(Screen::Map, Ad::None); }
  void enterMapSceneWithAds() { enter(Screen::Map, Ad::CrossPromotion); }

  // Entering an activity also counts towards the rate prompt.
  void enterMakeUpScene() { enter(Screen::MakeUp, Ad::None); }
  void enterMakeUpSceneWithCross() { enter(Screen::MakeUp, Ad::CrossPromotion); }
  void enterHairSalonScene() { enter(Screen::HairSalon, Ad::None); }
  void enterHairSalonSceneWithCross() { enter(Screen::HairSalon, Ad::CrossPromotion); }
  void enterDressScene() { enter(Screen::DressUp, Ad::None); }
  void enterDressSceneWithCross() { enter(Screen::DressUp, Ad::CrossPromotion); }
  void enterKnitScene() { enter(Screen::Knit, Ad::None); }
  void enterKnitSceneWithCross() { enter(Screen::Knit, Ad::CrossPromotion); }
  void enterLetterScene() { enter(Screen::Letter, Ad::None); }
  void enterLetterSceneWithCross() { enter(Screen::Letter, Ad::CrossPromotion); }

  // These ask first, in a dialog that grows out of `from`, which may be null.
  void dialogEnterHomeScene(Node* from);
  void dialogEnterMapScene(Node* from);

  void transitionScene(SceneFactory factory, int /*unused*/, bool /*unused*/);
  void transitionSceneWithCrossPromoAds(SceneFactory factory, int /*unused*/, bool showsAd);

 private:
  enum class Ad { None, CrossPromotion };

  void enter(Screen screen, Ad ad);
};

}  // namespace velmaroth
