/*
 * Runs the hair salon, where a pick is first only remembered and then put on by rubbing. itemClick
 * stores the category and number and starts getting the pictures ready; logicBegin, logicMove and
 * logicDone follow the rub, and the move that passes kMovesToFill hands the stored pick to
 * changeBoneSkinByFadeIn. That dresses the hair, fades it in and records it in GameData if it went
 * on. Headwear skips the rub and is worn and recorded on the tap. _isApplied keeps a pick from
 * going on twice in one go.
 */
#include "Classes/scene/HairSalonScene.h"

#include <algorithm>
#include <array>

#include "Classes/GameData.h"
#include "Classes/SceneEnterController.h"
#include "engine/action/Actions.h"
#include "engine/graphics/TextureCache.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"
#include "framework/tools/Logic_7.h"

namespace velmaroth {
namespace {

constexpr ToolPlace kStyleTool{1, 1};
constexpr ToolPlace kColorTool{2, 1};
constexpr ToolPlace kMixTool{2, 2};
constexpr ToolPlace kHighlightTool{2, 3};
constexpr ToolPlace kHeadwearTool{3, 1};
constexpr ToolPlace kNextTool{3, 2};
constexpr std::array kHairTools{kStyleTool, kColorTool, kMixTool};

constexpr const char* kHairSlot = "hair_1";
constexpr const char* kStrandsSlot = "tiaoran_1";
constexpr const char* kSelectSound = "sound/tool/select7.mp3";

constexpr int kMovesToFill = 740;  // the move after these puts the pick on
constexpr int kGaugeZ = 100;
constexpr float kGaugeSeconds = 0.2f;
constexpr Vec2 kPowderPlace{320, 760};
constexpr float kPowderSeconds = 1.5f;
constexpr float kFadeStartAlpha = 0.6f;
constexpr float kFadeStep = 0.2f;
constexpr float kFadeSeconds = 0.05f;

Vec2 gaugeInView() {
  return CMVisibleRect::getVisibleSize().at({1.f / 6, 0.5f});
}

// In a view 640 wide the gauge waits at x = 64 - 200 = -136, past the left edge, and slides in to
// about 107, a sixth of the width.
Vec2 gaugeOutOfView() {
  return CMVisibleRect::getVisibleSize().at({0.1f, 0.5f}) - Vec2{200, 0};
}

/// A new style starts plain, and a colour and a mix take each other's place.
void remember(const std::string& category, int number) {
  GameData& data = *GameData::getInstance();
  if (category == "style") {
    // The reset has to come before the style is set, or it would take the new style with it.
    data.resetHairSalonData();
    data.setHairStyle(number);
  } else if (category == "highlight") {
    data.setHairHighLight(number);
  } else {
    // Both are written each time: pure 4 gives colour 4 and mix 0, mix 4 gives colour 0 and mix 4.
    data.setHairPureColor(category == "pure" ? number : 0);
    data.setHairMixColor(category == "mix" ? number : 0);
  }
}

}  // namespace

HairSalonScene::HairSalonScene()
    : ToolTableScene({.rootPath = "content/hairspa",
                      .toolTable = "hairspa/hairspa.csv",
                      .barBottom = 110,
                      .gridTools = {kStyleTool, kColorTool, kMixTool, kHighlightTool, kHeadwearTool},
                      .nextTool = kNextTool,
                      .screenName = "dorvi2.0_noncore_hairsalon",
                      .guideVoice = "guide/hair salon.mp3",
                      .music = "bgmsound/Childish.mp3",
                      .buttonSound = "sound/ui/public/button_common.mp3"}) {}

bool HairSalonScene::init() {
  initScreen();
  GameData& data = *GameData::getInstance();
  data.resetHairSalonData();
  // As a run's first activity, the salon would have nowhere to note the headwear.
  if (data.getDressMapInMake().empty()) data.setupDressDataMap();
  initTool();
  return true;
}

void HairSalonScene::replaceModel() {
  // Everything that may be put on is hidden first, and the painted face and the chosen jewellery
  // follow. The other way round, the earring and necklace would vanish again.
  hideSlots(_model, {"tiaoran_1", "tiaoran_2", "hair_2", "earring", "necklace", "eyeliner", "eyelash", "eye_shadow",
                     "blusher", "headwear", "make"});
  wearPaintedFace(_model);
  forEachChosen({"earring", "necklace", "h_eye"},
                [this](const std::string& category, long number) { changeClothes(category, number); });
}

void HairSalonScene::initSaveBoneNames(std::vector<std::string>& /*names*/) {
  setMakeUpSizeAndScale({512, 512}, 0.185f);
}

void HairSalonScene::initUI() {
  ToolTableScene::initUI();
  _progressBg = ProgressGauge::create("content/hairspa/progress_bar_1.png");
  _progressBg->setPosition(gaugeOutOfView());
  addToUILayer(_progressBg, kGaugeZ);
}

void HairSalonScene::onExit() {
  // The rubbing sound loops, so leaving in the middle of a rub would otherwise let it play on.
  stopRubbingSound();
  ToolTableScene::onExit();
}

void HairSalonScene::itemClick(GridView& /*grid*/, long number) {
  // A new pick may go on even if the tool is still in use after the last one.
  _isApplied = false;
  Tool* tool = getGridTool();
  if (!tool) return;
  _pickedCategory = tool->getToolBean().targetPath;
  _pickedIndex = number;
  // _curStyle is the style put on last, not one that is merely picked; it changes in
  // changeBoneSkinByFadeIn.
  prepareHair({_pickedCategory, number, _curStyle});
  CMAudioUtil::playEffect(kSelectSound);
  // A tool with Logic_7 has to be rubbed, so it is only nudged as a hint and the pick waits. With
  // other tools the tap settles it, and headwear goes on here.
  if (dynamic_cast<Logic_7*>(tool->getLogic())) {
    nudgeTool(tool);
  } else {
    CMAudioUtil::playEffect(kSelectSound);
    playModelSoundByRandom(iconVoiceList);
    if (_pickedCategory == "headwear") {
      GameData::getInstance()->setDressDataByName(_pickedCategory, static_cast<int>(number));
      changeClothes(_pickedCategory, number);
    }
  }
  getAdapter()->setChoose(number);
}

// The rub puts the pick on in one frame, so its pictures are loaded, or dyed, while it is rubbed in, from the frame
// after the touch that picked it on.
void HairSalonScene::prepareHair(const HairPick& pick) {
  // Both stores are emptied first, so changing one's mind before rubbing leaves nothing of the old
  // pick, and only one of the two is filled again.
  _hairAhead.clear();
  _dyedAhead = nullptr;
  // An empty list means that the pick needs no dyeing, and its pictures are loaded as they are.
  if (const std::vector<std::string> dyed = dyedPicturesOf(pick); !dyed.empty()) {
    _dyedAhead = HairColorManager::getInstance()->prepare(dyed, static_cast<int>(pick.number));
  } else {
    _hairAhead.loadFromNextFrame(hairPicturesOf(pick), PicturesAhead::Pace::InTurn);
  }
}

bool HairSalonScene::changeClothes(const std::string& category, long number) {
  const bool worn = wearItem(_model, {getMakeUpRootPath(), {"earring", "necklace", "h_eye"}}, category, number);
  TextureCache::getInstance().removeUnusedTextures();
  return worn;
}

void HairSalonScene::toolBegin(Tool* tool) {
  if (isSliding()) return;
  _isApplied = false;
  takeUpTool(tool);
}

void HairSalonScene::toolClick(Tool* tool) {
  if (isSliding()) return;
  if (isGridTool(tool)) MakeUpLayer::toolClick(tool);
  if (isNextTool(tool)) {
    CMAudioUtil::playEffect("sound/ui/button_next.mp3");
    SceneEnterController::getInstance()->enterDressScene();
  }
}

void HairSalonScene::logicBegin(EventCustom& /*event*/) {
  _progressBg->slideIn(kGaugeSeconds, gaugeInView());
  _progressBg->setPercentage(0);
  // Progress isn't carried over: a rub broken off after 700 moves starts again from nothing.
  _moveCount = 0;
  // Starting a second loop over a running one would lose the first one's id, and with it the means
  // to stop it.
  stopRubbingSound();
  _loopSoundId = CMAudioUtil::playEffect("sound/tool/cotton_use.mp3", Loop::Yes);
}

void HairSalonScene::logicMove(EventCustom& event) {
  ++_moveCount;
  _progressBg->setPercentage(100.f * static_cast<float>(_moveCount) / kMovesToFill);
  // Move 370 shows 50 percent and move 740 shows 100; move 741 puts the pick on. The exchange is
  // reached only past the limit, so it marks the pick as applied on that move and turns back those
  // after it.
  if (_moveCount <= kMovesToFill || std::exchange(_isApplied, true)) return;

  CMAudioUtil::playEffect("sound/ui/magic.mp3");
  const auto* rub = event.getUserData<LogicData>();
  const ToolPlace tool = placeOf(rub ? rub->tool : nullptr);
  if (tool == kHighlightTool) {
    changeBoneSkinByFadeIn(kStrandsSlot, _pickedCategory, _pickedIndex);
  } else if (std::ranges::count(kHairTools, tool) > 0) {
    changeBoneSkinByFadeIn(kHairSlot, _pickedCategory, _pickedIndex);
  }
}

void HairSalonScene::logicDone(EventCustom& /*event*/) {
  _progressBg->slideOut(kGaugeSeconds, gaugeOutOfView());
  _moveCount = 0;
  stopRubbingSound();
}

void HairSalonScene::stopRubbingSound() {
  // The id is given up as it is used, so logicBegin, logicDone and onExit can all call this
  // without stopping a later sound that has the same id.
  CMAudioUtil::stopEffectBySoundId(std::exchange(_loopSoundId, kNoSound));
}

bool HairSalonScene::changeBoneSkinByFadeIn(const std::string& slot, const std::string& category, long number) {
  playModelSoundByRandom(iconVoiceList);
  sprinklePowder();
  // The strands' slot and the highlight category must come together. A mismatch is refused, though
  // the voice and the powder have played by then.
  if ((slot == kStrandsSlot) != (category == "highlight")) return false;

  if (category == "style") {
    hideSlots(_model, {"tiaoran_2", "tiaoran_1"});
    // Set before wearHair, which is given _curStyle along with the pick: style 3 must arrive with
    // 3 as its current style too.
    _curStyle = number;
  }
  // The piece in the named slot fades with the front alpha and the other pieces with the back one.
  const bool worn = wearHair(_model, slot, {category, number, _curStyle}, [&](const std::string& piece) {
    piece == slot ? slotFadeInFront(piece) : slotFadeInBack(piece);
  });
  _hairAhead.clear();  // the model holds what it wears
  if (worn) remember(category, static_cast<int>(number));
  return worn;
}

void HairSalonScene::sprinklePowder() {
  ParticleSystem* powder = ParticleSystem::create("particle/spa_powder.plist");
  if (!powder) return;
  CMVisibleRect::setPosition(powder, kPowderPlace);
  addToUILayer(powder);
  powder->runAction(sequence({delay(kPowderSeconds), removeSelf()}));
}

void HairSalonScene::slotFadeIn(const std::string& name, float& alpha) {
  Slot* slot = _model ? _model->findSlot(name) : nullptr;
  if (!slot) return;
  // Alpha goes from 0.6 to 0.8 at once and to 1 after kFadeSeconds. The second step runs after
  // this method has returned, so alpha must refer to something that lasts, here _frontAlpha or
  // _backAlpha. The cap holds it at 1 when several pieces share one value.
  alpha = kFadeStartAlpha;
  const auto step = [slot, &alpha] { slot->alpha = alpha = std::min(1.f, alpha + kFadeStep); };
  step();
  runAction(after(kFadeSeconds, step));
}

}  // namespace velmaroth
