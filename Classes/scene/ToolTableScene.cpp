/*
 * Runs a screen with a bar of tools and a sliding panel of items, with the differences between
 * screens read from `_setup`. On the first entry the table slides in and the bar, locked against
 * touches, leafs back to its first page. After that `takeUpTool` links a tool to the panel, loads
 * its category and brings the panel in, and `hideGrid` lets the tool go again. The intro and the
 * panel's slides share one timeline, so `isSliding` is true during either and `showGrid` then does
 * nothing.
 */
#include "Classes/scene/ToolTableScene.h"

#include <algorithm>

#include "Classes/component/ItemGridAdapter.h"
#include "Classes/component/Prompts.h"
#include "Classes/component/SwipeHint.h"
#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "engine/graphics/TextureCache.h"
#include "framework/services/Analytics.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"
#include "framework/tools/ToolManager.h"

namespace velmaroth {
namespace {

constexpr float kCentreLine = 320;
constexpr Vec2 kModelPlace{kCentreLine, -20};

constexpr int kToolManagerZ = 49;
constexpr float kBarHeight = 200;
constexpr float kBarMargin = 30;
constexpr float kEdgeLine = kBarMargin / 2;  // along the table's edge, under the tools, where the page dots are
constexpr long kIntroPage = 10;              // the intro leafs back from here, to show how much there is
constexpr float kIntroSeconds = 1;
constexpr float kPulseSeconds = 0.8f;

constexpr Size kGridMargin{0, 50};
constexpr float kGridShift = 30;
constexpr float kRewindSeconds = 0.5f;
constexpr float kGridLingersSeconds = 0.5f;  // counted from the start of the slide out
constexpr int kPendingHideTag = 1;
constexpr int kReshowTag = 2;

}  // namespace

ToolTableScene::~ToolTableScene() {
  TextureCache::getInstance().removeUnusedTextures();
}

void ToolTableScene::initScreen() {
  initWithCSBFile("ui/table.csb");
  setBackground("bg/makeupbg.png");
  EventDispatcher& events = EventDispatcher::getInstance();
  // Each listener goes through a virtual method that is empty in this class, so a derived screen
  // overrides only the hooks it needs.
  _logicDoneListener = events.addCustomEventListener(kLogicDone, [this](EventCustom& event) { logicDone(event); });
  _logicBeginListener = events.addCustomEventListener(kLogicBegin, [this](EventCustom& event) { logicBegin(event); });
  _logicMoveListener = events.addCustomEventListener(kLogicMove, [this](EventCustom& event) { logicMove(event); });
}

void ToolTableScene::initModel() {
  _model = SkeletonAnimation::create("studio/animation/makeup/skeleton.json", "studio/animation/makeup/skeleton.atlas");
  if (!_model) return;
  CMVisibleRect::setPosition(_model, kModelPlace);
  addToContentLayer(_model);
  _model->addAnimation(1, "animation", Loop::No);
}

void ToolTableScene::initGridAndAdapter() {
  // The button bar comes before the early return because `playIntro` and `showGrid` use it without
  // a check, even where the layout has no popup.
  initUI();
  Node* popup = findView("popup");
  if (_grid || !popup) return;
  initGrid(*popup, kGridMargin, kGridShift);
  // The adapter is built on `*_grid`, so `initGrid` has to come first.
  setAdapter(ItemGridAdapter::createM(*_grid, "ui/item_border.png"));
}

void ToolTableScene::initUI() {
  _buttonLayer = UIButtonLayer::create();
  // Opening the settings puts the panel away, and `showGrid` closes the settings in turn, so the
  // two give way to each other.
  _buttonLayer->settingOpenCall = [this] {
    if (_grid && _grid->isVisible()) hideGrid();
  };
  _buttonLayer->setCameraBtnVisable(false);
  _buttonLayer->setNextBtnVisable(false);
  addToUILayer(_buttonLayer);
}

void ToolTableScene::initTool() {
  ToolManager* manager = ToolManager::getInstance();
  // The manager is a single shared instance, so it is emptied before this screen's layer and
  // callback are registered.
  manager->clear(true);
  manager->clearToolfnCall();
  manager->registerManager(getContentLayer(), kToolManagerZ);
  manager->setToolClickCallback(weakly(this, [this](Tool* tool) { toolClick(tool); }));

  _toolPageControl = loadTools(_setup.toolTable, kBarHeight, kBarMargin);
  // Without a bar the screen still runs: `getTool` gives null and `placeOf` gives {0, 0}.
  if (!_toolPageControl) return;
  // The anchor is at the middle of the lower edge, so `barBottom` measures the gap under the bar.
  _toolPageControl->setAnchorPoint({0.5f, 0});
  CMVisibleRect::setPosition(_toolPageControl, {kCentreLine, _setup.barBottom}, Border::Design, Border::Bottom);
  (getRootNode() ? static_cast<Node*>(getRootNode()) : getUILayer())->addChild(_toolPageControl);
  _toolPageControl->setPage(kIntroPage);
  _toolPageControl->setIndicate("ui/studio_ui/public/point_2.png", "ui/studio_ui/public/point_1.png");
  SwipeHint::create(*_toolPageControl, kEdgeLine);
  if (Tool* next = getTool(_setup.nextTool)) {
    next->runAction(repeatForever(sequence({scaleTo(kPulseSeconds, 1.2f), scaleTo(kPulseSeconds, 0.8f)})));
  }
}

void ToolTableScene::onEnter() {
  MakeUpLayer::onEnter();
  Analytics::sendScreenEvent(_setup.screenName);
  // `onEnter` can run more than once for the same scene, but the intro plays only the first time.
  if (!std::exchange(_isEntered, true)) playIntro();
}

void ToolTableScene::playIntro() {
  _buttonLayer->playEnterAction();
  if (_toolPageControl) _toolPageControl->setTouchLock(true);
  getActionTimeLine().setLastFrameCallback([this] { turnToFirstPage(); });
  // If the animation cannot play, its last frame never comes, so the next step is called directly.
  // Otherwise the bar would stay locked.
  if (!getActionTimeLine().play("table_in")) turnToFirstPage();
  CMAudioUtil::playEffect(_setup.guideVoice);
}

void ToolTableScene::turnToFirstPage() {
  // The same timeline later plays "in" and "out", and their last frames would send the bar back to
  // page 1 if the callback stayed.
  getActionTimeLine().setLastFrameCallback(nullptr);
  if (ToolPageControl* bar = _toolPageControl) bar->scrollToPage(1, kIntroSeconds, [bar] { bar->setTouchLock(false); });
}

void ToolTableScene::onEnterTransitionDidFinish() {
  MakeUpLayer::onEnterTransitionDidFinish();
  CMAudioUtil::playBackGroundMusic(_setup.music);
  Prompts::askToRateWhenDue(*this);
}

bool ToolTableScene::onBackKeyDown() {
  Prompts::confirmLeaveToMap(*this);
  return true;
}

void ToolTableScene::showGrid() {
  if (!_grid || isSliding() || _isGridBusy) return;
  // A hide may still be waiting to make the grid vanish, which would take away the panel that is
  // being brought in.
  _grid->stopActionByTag(kPendingHideTag);
  if (_grid->isVisible()) {
    _isGridBusy = true;
    // The slide is left to a tagged action so that `hideGrid` can still cancel it. Until it has
    // run, the flag turns away further calls.
    _grid->runAction(sequence({call([this] { slideGridIn(); }), call([this] { _isGridBusy = false; })}), kReshowTag);
  } else {
    slideGridIn();
  }
  if (_buttonLayer->isSettingOpen()) _buttonLayer->closeSetting();
}

void ToolTableScene::slideGridIn() {
  getActionTimeLine().play("in");
  _grid->setVisible(true);
  // Jumps to the far end at once, then rewinds to the start in half a second, so the player sees
  // that there are more items.
  _grid->scrollToRightAndBottom(0, true);
  _grid->scrollToLeftAndTop(kRewindSeconds, true);
}

void ToolTableScene::hideGrid() {
  // A hidden panel returns before the tool is forgotten. With no grid at all, the tool is still
  // let go.
  if (_grid && !_grid->isVisible()) return;
  _gridTool = nullptr;
  // Sliding out a second time would start by showing the panel again.
  if (!_grid || _grid->isRunningAction(kPendingHideTag)) return;
  // The cancelled action would have cleared the flag itself, so it is cleared here. Left set, it
  // would block `showGrid` for good.
  if (std::exchange(_isGridBusy, false)) _grid->stopActionByTag(kReshowTag);
  getActionTimeLine().play("out");
  // The grid has to stay visible while it slides out, so it vanishes only after half a second. The
  // tag lets `showGrid` call this off.
  _grid->runAction(sequence({delay(kGridLingersSeconds), vanish()}), kPendingHideTag);
}

Tool* ToolTableScene::getTool(ToolPlace place) const {
  return _toolPageControl ? _toolPageControl->getTool(place.page, place.index) : nullptr;
}

ToolPlace ToolTableScene::placeOf(const Tool* tool) const {
  // Page 0 stands for no tool, and the index is then not looked up. The third tool on page 2 gives
  // {2, 3}.
  const long page = tool ? tool->getRow().page : 0;
  const long index = tool ? getToolIndexInPage(tool, page) : 0;
  return index > 0 ? ToolPlace{page, index} : ToolPlace{};
}

long ToolTableScene::getToolIndexInPage(const Tool* tool, long page) const {
  if (!_toolPageControl || page < 1 || page > _toolPageControl->getPageCount()) {
    logLine("==== Invalid page index ====");
    return 0;
  }
  // Pages count from 1 and the list from 0, so page 1 is entry 0. The range check above keeps this
  // index valid.
  const auto& tools = _toolPageControl->getTools()[page - 1];
  const auto found = std::ranges::find(tools, tool, &RefPtr<Tool>::get);
  return found == tools.end() ? 0 : found - tools.begin() + 1;
}

bool ToolTableScene::isGridTool(const Tool* tool) const {
  return std::ranges::count(_setup.gridTools, placeOf(tool)) > 0;
}

void ToolTableScene::takeUpTool(Tool* tool) {
  // A pick goes to the grid's tool, so only a tool whose items the panel shows may become it: one without items,
  // taken up while a panel is out, leaves that panel's picks to the tool that they belong to.
  if (!isGridTool(tool)) return;
  // Set before the category is compared: a second tool with the same category takes over the picks
  // although the panel is not reloaded.
  _gridTool = tool;
  const std::string& category = tool->getToolBean().targetPath;
  if (category == _curCategory) return;
  // The items are changed before the panel is shown, so it slides in with the new ones.
  changeGridData(category);
  showGrid();
}

void ToolTableScene::changeGridData(const std::string& category) {
  // Recorded in the override, so a change asked for from elsewhere also counts when `takeUpTool`
  // compares categories.
  _curCategory = category;
  MakeUpLayer::changeGridData(category);
}

void ToolTableScene::nudgeTool(Tool* tool) {
  if (ToolManager::isActive(tool)) return;
  ToolManager::executeEffect(tool, tool->getClickState(), ToolManager::getClickNames(), true);
}

void ToolTableScene::buttonClick(Widget& sender, TouchPhase type) const {
  if (type == TouchPhase::Ended && sender.getName() == "btn_next") CMAudioUtil::playEffect(_setup.buttonSound);
}

}  // namespace velmaroth
