/*
 * Opens the confirmation and rating dialogs for screens, over the running scene or a given parent.
 * The three leaving questions differ only in their title and in what yes does, and all pass
 * through `confirm`, which also decides what happens when no dialog comes up.
 */
#include "Classes/component/Prompts.h"

#include "Classes/GameData.h"
#include "Classes/SceneEnterController.h"
#include "engine/scene/Director.h"
#include "framework/layers/PopDialog.h"
#include "framework/services/KPXInternalLibManager.h"

namespace velmaroth::Prompts {
namespace {

constexpr int kEntriesPerRatePrompt = 3;

}  // namespace

void confirm(const std::string& title, Node* from, std::function<void()> yes) {
  PopDialog::showInNode(Director::getInstance().getRunningScene(), title, yes, from, {}, "popup1.csb");
  // A dialog that does not load must not shut the player into a screen.
  if (!PopDialog::getOpenDialog() && title != kQuit && yes) yes();
}

void confirmLeaveToMap(const CFLayer& screen) {
  confirm(kGoToMap, screen.getUILayer(), [] { SceneEnterController::getInstance()->enterMapScene(); });
}

void confirmLeaveToHome(const CFLayer& screen) {
  confirm(kGoHome, screen.getUILayer(), [] { SceneEnterController::getInstance()->enterHomeScene(); });
}

void confirmQuit(const CFLayer& screen) {
  confirm(kQuit, screen.getUILayer(), [] { Director::getInstance().end(); });
}

void askToRate(Node* parent, Node* from) {
  PopDialog::showInNode(parent, "rate", KPXInternalLibManager::rateUs, from, {}, "popup_rate.csb");
}

void askToRateWhenDue(CFLayer& screen) {
  // The remainder is 0 for counts of 0, 3 and 6, so a count of 0 asks as well.
  if (GameData::getInstance()->getRateUsTime() % kEntriesPerRatePrompt == 0) askToRate(&screen, screen.getUILayer());
}

}  // namespace velmaroth::Prompts
