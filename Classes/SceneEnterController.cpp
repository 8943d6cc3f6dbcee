/*
 * Takes the player from screen to screen by way of the loading scene. enter looks up the screen's
 * builder in a table, counts activities in GameData, and wraps the builder in a factory that
 * SceneController calls when the wait ends. The routes meet in transitionSceneWithCrossPromoAds,
 * which clears dialogs, hands over the factory, shows the loading scene and, if asked, an ad.
 */
#include "Classes/SceneEnterController.h"

#include <algorithm>
#include <array>

#include "Classes/GameData.h"
#include "Classes/component/Prompts.h"
#include "Classes/scene/DressUpScene.h"
#include "Classes/scene/HairSalonScene.h"
#include "Classes/scene/HomeScene.h"
#include "Classes/scene/Knit/KnitScene.h"
#include "Classes/scene/Letter/LetterScene.h"
#include "Classes/scene/LoadingLayer.h"
#include "Classes/scene/MakeUpScene.h"
#include "Classes/scene/MapScene.h"
#include "Classes/scene/StoryScene.h"
#include "engine/scene/TransitionFade.h"
#include "framework/layers/PopDialog.h"

namespace velmaroth {
namespace {

using Screen = SceneEnterController::Screen;

constexpr float kFadeSeconds = 1;

enum class Activity : bool { No, Yes };

struct Destination {
  Screen screen;
  Scene* (*build)();
  Activity activity;
};

// Needs a row for each Screen value, since enter uses the search result directly. Activity::Yes
// marks the screens that raise the rate count.
constexpr std::array kDestinations{
    Destination{Screen::Story, StoryScene::scene, Activity::No},
    Destination{Screen::Home, HomeScene::scene, Activity::No},
    Destination{Screen::Map, MapScene::scene, Activity::No},
    Destination{Screen::MakeUp, MakeUpScene::scene, Activity::Yes},
    Destination{Screen::HairSalon, HairSalonScene::scene, Activity::Yes},
    Destination{Screen::DressUp, DressUpScene::scene, Activity::Yes},
    Destination{Screen::Knit, KnitScene::scene, Activity::Yes},
    Destination{Screen::Letter, LetterScene::scene, Activity::Yes},
};

}  // namespace

void SceneEnterController::dialogEnterHomeScene(Node* from) {
  Prompts::confirm(Prompts::kGoHome, from, [this] { enterHomeSceneWithCrossPromo(); });
}

void SceneEnterController::dialogEnterMapScene(Node* from) {
  Prompts::confirm(Prompts::kGoToMap, from, [this] { enterMapScene(); });
}

void SceneEnterController::enter(Screen screen, Ad ad) {
  // Must come first: a second entry would overwrite the factory of the wait under way.
  if (SceneController::getInstance()->isWaiting()) return;
  const Destination& destination = *std::ranges::find(kDestinations, screen, &Destination::screen);
  if (destination.activity == Activity::Yes) {
    GameData* data = GameData::getInstance();
    data->setRateUsTime(data->getRateUsTime() + 1);
  }
  // The lambda copies only the function pointer, so the target scene is built when the wait ends,
  // not now, and its one-second fade starts then.
  transitionSceneWithCrossPromoAds(
      [build = destination.build] { return TransitionFade::create(kFadeSeconds, build()); }, 0,
      ad == Ad::CrossPromotion);
}

void SceneEnterController::transitionScene(SceneFactory factory, int /*unused*/, bool /*unused*/) {
  // This route shows no ad, whatever the caller passes for the flag.
  transitionSceneWithCrossPromoAds(std::move(factory), 0, false);
}

void SceneEnterController::transitionSceneWithCrossPromoAds(SceneFactory factory, int /*unused*/, bool showsAd) {
  PopDialog::clearDialog();
  SceneController* controller = SceneController::getInstance();
  auto* layer = LoadingLayer::create();
  controller->setNextScene(std::move(factory));
  controller->replaceScene(TransitionFade::create(kFadeSeconds, controller->getLoadingScene(layer)));
  // Comes after replaceScene, whose startWait clears the ad flags and would wipe out an ad
  // reported earlier.
  if (showsAd) layer->showAd(ADS_TYPE::CrossPromotion, false);
}

}  // namespace velmaroth
