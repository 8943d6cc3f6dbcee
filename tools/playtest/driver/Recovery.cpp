#include "tools/playtest/driver/Recovery.h"

#include <algorithm>

#include "Classes/SceneController.h"
#include "Classes/component/PhotoFrame.h"
#include "Classes/component/Prompts.h"
#include "Classes/scene/DefaultScene.h"
#include "Classes/scene/HomeScene.h"
#include "Classes/scene/MapScene.h"
#include "Classes/scene/StoryScene.h"
#include "engine/scene/Director.h"
#include "framework/tools/ToolPageControl.h"
#include "tools/playtest/driver/Aim.h"
#include "tools/playtest/driver/Failure.h"

namespace velmaroth::playtest {
namespace {

constexpr int kPatienceSeconds = 60;
constexpr int kCalmSeconds = 3;  // longer than any screen takes to act on a touch
constexpr int kMostTries = 8;
constexpr int kKeyMoves = 12;
/// The story's own timer, which ends it and leads to the map, with the sound on or off.
constexpr const char* kStoryEnd = "end";

/// What keeps the game from being at rest; empty when nothing does.
std::string findUnrest(Player& player) {
  const auto loops = player.getDevice().getRunningLoops();
  if (!loops.empty()) return format("%s loops on", loops.front());
  if (!Director::getInstance().takesInput()) return "the game takes no input";
  const Survey survey;
  if (SceneController::getInstance()->isWaiting() || !survey.all<DefaultScene>().empty()) return "the game is loading";
  const auto isUnderWay = [](StoryScene* story) { return story->isScheduled(kStoryEnd); };
  if (std::ranges::any_of(survey.all<StoryScene>(), isUnderWay)) return "the story is under way";
  const auto frames = survey.all<PhotoFrame>();
  const auto isLock = [&frames](PopLayer* layer) {
    const auto holds = [layer](PhotoFrame* frame) { return isInside(*layer, *frame); };
    return layer != PopDialog::getOpenDialog() && std::ranges::none_of(frames, holds);
  };
  if (std::ranges::any_of(survey.all<PopLayer>(), isLock)) return "the screen is locked";
  if (std::ranges::any_of(survey.all<ToolPageControl>(), &ToolPageControl::isTouchLock)) return "the table is locked";
  if (std::ranges::any_of(survey.all<Tool>(), &Tool::isActionLock)) return "a tool is busy";
  return {};
}

/// The dialog or photo frame that lies in front of all else; null when neither is shown.
const Node* findFrontOverlay(const Survey& survey) {
  for (const Node* node : survey.all()) {
    if (dynamic_cast<const PopDialog*>(node) || dynamic_cast<const PhotoFrame*>(node)) return node;
  }
  return nullptr;
}

/// Taps the button only as a player could, with nothing over it.
void tap(Player& player, std::string_view name) {
  const Target target = Target::parse(name);
  const Vec2 point = Aim(player).reach(target);
  const Survey survey;
  const Node* button = target.findNode(survey);
  if (button && survey.findCover(*button)) throw Failure("a player cannot reach %s: it is covered", target.text);
  player.down(point);
  player.up();
}

void unlockDiary(Player& player) {
  Aim aim(player);
  player.down(aim.reach(Target::parse("slot:yaoshi")));
  player.slide(aim.locate(Target::parse("slot:yaoshi1")), kKeyMoves);
  player.up();
}

}  // namespace

void settle(Player& player) {
  int calmFrames = 0;
  for (int frames = 0; calmFrames < kCalmSeconds * SteppedDevice::kFramesPerSecond; ++frames) {
    const std::string unrest = findUnrest(player);
    calmFrames = unrest.empty() ? calmFrames + 1 : 0;
    if (!unrest.empty() && frames >= kPatienceSeconds * SteppedDevice::kFramesPerSecond) {
      throw Failure("after %d s, %s", kPatienceSeconds, unrest);
    }
    player.frame();
  }
}

void returnToMap(Player& player) {
  // The story needs no step: settling lasts until it has led to the map.
  for (int tries = 0; tries < kMostTries; ++tries) {
    settle(player);
    const Node* front = findFrontOverlay(Survey());
    if (dynamic_cast<const PhotoFrame*>(front)) {
      tap(player, "@btn_close");
    } else if (const auto* dialog = dynamic_cast<const PopDialog*>(front)) {
      tap(player, dialog->getTitle() == Prompts::kGoToMap ? "@btn_yes" : "@btn_no");
    } else if (!Survey().all<MapScene>().empty()) {
      return;
    } else if (!Survey().all<HomeScene>().empty()) {
      unlockDiary(player);
    } else {
      player.pressBackKey();
    }
  }
  throw Failure("the map cannot be reached");
}

}  // namespace velmaroth::playtest
