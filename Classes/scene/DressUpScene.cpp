/*
 * Runs the screen where clothes are picked by category tab and item grid and put on the model. A
 * pick goes from itemClick through changeClothes, which strikes the clothes it rules out, and is
 * then written to GameData; the slot that has been dressed comes back through onItemWorn and sets
 * off a particle effect. The record is prepared in init, before any pick can be written to it.
 * _firstEnter ties onEnter to onEnterTransitionDidFinish, so that the tab row is set up for the
 * intro before the transition and the intro plays after it, once.
 */
#include "Classes/scene/DressUpScene.h"

#include <array>

#include "Classes/GameData.h"
#include "Classes/SceneEnterController.h"
#include "Classes/component/Prompts.h"
#include "Classes/component/depends/UtilSet.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/services/Analytics.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr std::array btnName{"top", "headwear", "bottom", "earring", "dress", "coat", "sock", "shoe", "necklace"};
/// What she brings from the make-up and the salon, and keeps on until another is picked here.
constexpr FigureLook::Names kCarried{"earring", "necklace", "headwear", "h_eye"};

constexpr const char* kSelectSound = "sound/tool/select7.mp3";
constexpr const char* kNextSound = "sound/ui/button_next.mp3";

constexpr Vec2 kModelPlace{310, 505};
constexpr int kButtonBarZ = 100;
constexpr int kSparkleZ = 200;
constexpr float kIntroSeconds = 2;
constexpr float kTabScrollSeconds = 1.5f;
constexpr float kPraiseSeconds = 3;
constexpr float kParticleSeconds = 2;
constexpr float kShoeScale = 0.78f;  // lifts her feet clear of the tabs
constexpr float kZoomSeconds = 0.5f;

/// The way of a ribbon of sparkles round a new dress, in the design frame.
struct Swirl {
  Vec2 start, control1, control2;
};
// The two ribbons mirror each other about x = 320: the x values of each pair add up to 640, as in
// 150 + 490, 1200 - 560 and -300 + 940. Both end on that axis at kSwirlEnd, so a change to one
// path needs its counterpart in the other.
constexpr std::array<Swirl, 2> kSwirls{{{{150, 250}, {1200, 400}, {-300, 600}}, {{490, 250}, {-560, 400}, {940, 600}}}};
constexpr Vec2 kSwirlEnd{320, 800};
constexpr float kSwirlPauseSeconds = 0.5f;
constexpr float kSwirlSeconds = 1;

// The particles remove themselves when they finish, so nobody has to keep or delete them. Returns
// null when the effect can't be created.
ParticleSystem* burst(const std::string& path, Vec2 position) {
  ParticleSystem* particles = ParticleSystem::create(path);
  if (!particles) return nullptr;
  particles->setAutoRemoveOnFinish(true);
  particles->setPosition(position);
  return particles;
}

}  // namespace

bool DressUpScene::init() {
  if (!initWithCSBFile("ui/dress.csb")) return false;
  setBackground("content/bg/dress.png");
  startRecord();
  initUi();
  return true;
}

void DressUpScene::startRecord() {
  GameData& data = *GameData::getInstance();
  std::vector<std::pair<const char*, int>> carried;
  // The carried values are read before setupDressDataMap starts the record afresh and are written
  // back afterwards. Read later, they would be lost.
  for (const char* category : kCarried) carried.emplace_back(category, data.getDressDataByName(category));
  data.setupDressDataMap();
  // A run that begins here has recorded nothing yet, not even that nothing was chosen.
  for (const auto& [category, number] : carried) {
    if (number > 0) data.setDressDataByName(category, number);
  }
}

void DressUpScene::initModel() {
  setModel(createFigure(), kModelPlace);
}

void DressUpScene::replaceModel() {
  undress();
  // The earring slot is hidden before the carried items go on; done after wearChosen, this would
  // hide the earring she has brought.
  slotShow(getModel(), "earring", false);
  wearChosen(kCarried);
  wearChosenHair();
}

void DressUpScene::initGridAndAdapter() {
  initNeedHiddenPanel();
  initGridView({.border = "ui/item_border.png", .gridMargin{0, 25}, .gridShift = 20, .waitsFor = &getActionTimeLine()});
}

void DressUpScene::initUi() {
  _scrollView = findView<ScrollView>("ScrollView_1");
  if (_scrollView) _scrollView->setScrollBarEnabled(false);
  setViewsVisible({"out"}, false);
  initTabs(getRootNode(), btnName, [this](CheckBox& tab, CheckBox::EventType type) { onScrollViewClick(tab, type); });

  _buttonLayer = UIButtonLayer::create(UIButtonLayer::kLayout, false);
  addToUILayer(_buttonLayer, kButtonBarZ);
  _buttonLayer->setCameraBtnVisable(false);
  // Opening the settings hides the grid, and showGrid closes the settings in turn, so the two
  // don't stay open together.
  _buttonLayer->settingOpenCall = [this] { hideGrid(); };
  _buttonLayer->getNextButton()->setTouchCallback(onRelease([] {
    CMAudioUtil::playEffect(kNextSound);
    SceneEnterController::getInstance()->enterLetterScene();
  }));
}

void DressUpScene::onEnter() {
  DressLayer::onEnter();
  // Puts the tab row at its far end, so that playIntro has a way to scroll back. The flag is only
  // read here, as onEnterTransitionDidFinish still needs it.
  if (_firstEnter && _scrollView) _scrollView->jumpToEnd();
  CMAudioUtil::playBackGroundMusic("bgmsound/Happy Corporate Pop Rock.mp3");
  Analytics::sendScreenEvent("dorvi2.0_core_dressup");
}

void DressUpScene::onEnterTransitionDidFinish() {
  DressLayer::onEnterTransitionDidFinish();
  // The exchange clears the flag as it reads it, so coming back to this scene doesn't replay the
  // intro.
  if (std::exchange(_firstEnter, false)) playIntro();
  Prompts::askToRateWhenDue(*this);
}

void DressUpScene::playIntro() {
  // Touches are locked for the 2 seconds of kIntroSeconds, longer than the 1.5 seconds the tabs
  // scroll, so no tab can be tapped while the row is moving by itself.
  UtilSet::lockScreen();
  runAction(after(kIntroSeconds, UtilSet::unlockScreen));
  _buttonLayer->playEnterAction();
  getActionTimeLine().play("box_in");
  CMAudioUtil::playEffect("guide/dress.wav");
  if (_scrollView) _scrollView->scrollToStart(kTabScrollSeconds);
}

bool DressUpScene::onBackKeyDown() {
  Prompts::confirmLeaveToMap(*this);
  return true;
}

void DressUpScene::onButtonClick(Widget& sender, TouchPhase type) {
  if (type != TouchPhase::Ended || sender.getName() != "btn_next") return;
  UtilSet::lockScreen();
  CMAudioUtil::playEffect(kNextSound);
  _buttonLayer->playUIAction("out");
}

void DressUpScene::onScrollViewClick(CheckBox& sender, CheckBox::EventType /*type*/) {
  CMAudioUtil::playEffect(kSelectSound);
  toggleTab(sender);
  zoomFor(sender.getName());
}

void DressUpScene::zoomFor(const std::string& category) {
  Node* model = getModel();
  if (!model) return;
  // Only the shoe tab, tapped at full size, zooms out. Tapped again at 0.78, or halfway through a
  // zoom, it goes back to 1, as does a tap on another tab.
  const bool zoomsOut = category == "shoe" && model->getScale() == 1;
  // A zoom still under way would pull against the new one.
  model->stopAllActions();
  model->runAction(scaleTo(kZoomSeconds, zoomsOut ? kShoeScale : 1));
}

void DressUpScene::showGrid() {
  // The grid doesn't open while the layout's own animation is running.
  if (getActionTimeLine().isPlaying()) return;
  showDetailPanel();
  if (_buttonLayer->isSettingOpen()) _buttonLayer->closeSetting();
}

void DressUpScene::itemClick(GridView& /*grid*/, long number) {
  const std::string& category = getCategory();
  logLine("item -----type==%s_%ld", category, number);
  changeClothes(category, number);
  getAdapter()->setChoose(number);
  CMAudioUtil::playEffect(kSelectSound);
  // The pick itself is recorded here, since changeClothes only sets to zero what the pick rules
  // out.
  GameData::getInstance()->setDressDataByName(category, static_cast<int>(number));
  _voice.play(iconVoiceList, kPraiseSeconds);
  CMAudioUtil::playEffect("ui/magic.mp3");
}

void DressUpScene::changeClothes(const std::string& category, long number, bool flag) {
  GameData& data = *GameData::getInstance();
  // A dress excludes a top and a bottom, and either of those excludes a dress; zero stands for
  // nothing worn. With dress 5 on, picking top 3 sets dress to 0 here, and itemClick then sets top
  // to 3, while bottom keeps its value.
  if (category == "dress") {
    data.setDressDataByName("top", 0);
    data.setDressDataByName("bottom", 0);
  } else if (category == "top" || category == "bottom") {
    data.setDressDataByName("dress", 0);
  }
  FigureLook::changeClothes(category, number, flag);
}

void DressUpScene::playParticleEffect(const std::string& slot) {
  // One effect at a time: an item put on within kParticleSeconds of the last effect gets none. The
  // 2 seconds cover a ribbon's whole way, a pause of 0.5 and a flight of 1.
  if (std::exchange(_particleBusy, true)) return;
  runAction(after(kParticleSeconds, [this] { _particleBusy = false; }));
  if (slot == "dress") {
    swirlAroundDress();
  } else {
    sparkleOn(slot);
  }
}

void DressUpScene::sparkleOn(const std::string& slot) {
  SkeletonAnimation* model = getModel();
  const Slot* worn = model ? model->findSlot(slot) : nullptr;
  if (!worn) return;
  const Slot::Corners& box = worn->corners;
  // The middle is taken from the top edge for x and from the left edge for y.
  const Vec2 centre{(box.topLeft.x + box.topRight.x) / 2, (box.bottomLeft.y + box.topLeft.y) / 2};
  // The corners know nothing of the zoom for the shoes.
  const Vec2 place = model->getPosition() + (centre - model->getPosition()) * model->getScale();
  addToUILayer(burst("particle/dress/dress_deco.plist", place), kSparkleZ);
}

void DressUpScene::swirlAroundDress() {
  const auto onScreen = [](Vec2 point) { return CMVisibleRect::getPosition(point); };
  for (const auto& [start, control1, control2] : kSwirls) {
    ParticleSystem* ribbon = burst("particle/dress/change_dress.plist", onScreen(start));
    // Without the first ribbon the second isn't tried either, as both use the same particle file.
    if (!ribbon) return;
    addToUILayer(ribbon);
    ribbon->runAction(sequence({delay(kSwirlPauseSeconds),
                                bezierTo(kSwirlSeconds, onScreen(control1), onScreen(control2), onScreen(kSwirlEnd))}));
  }
}

void DressUpScene::initRandMusic() {
  for (const char* line :
       {"dress_bottom", "dress_bottom2", "dressup_top1", "dressup_top2", "dressup_dress", "dressup_hairwear",
        "dressup_necklace", "dressup_shoes", "dressup_accessory1", "dressup_accessory2", "dressup_dressbad"}) {
    _voiceList.push_back(format("sound/model/Dress/%s.mp3", line));
  }
}

}  // namespace velmaroth
