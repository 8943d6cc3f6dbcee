/*
 * Runs the make-up table: it turns the tool the player touches into a colour or style for that
 * tool's painting logic, and saves the painted face for the hair salon. A tool is known by its
 * place, page and index, and the constants below map places to choices. Dragging and tapping both
 * pass through chooseColour and tidyTable. Tools with a grid take their choice through itemClick,
 * which either loads the tool with a picture to paint or puts the item on the model directly. The
 * base class supplies the table, the grid and the sliding bar.
 */
#include "Classes/scene/MakeUpScene.h"

#include "Classes/GameData.h"
#include "Classes/SceneEnterController.h"
#include "Classes/component/effect/SpineLogics.h"
#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/graphics/TextureCache.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

/// Neighbours on one page that stand for the choices 1, 2, 3 and so on.
struct Choices {
  ToolPlace first;
  int count;

  /// 0 for a place that is none of them.
  constexpr int numberAt(ToolPlace place) const {
    // For kLashStyles, which starts at {7, 6} and has 4 choices, {7, 8} gives 8 - 6 + 1 = 3. {7,
    // 10} gives 5, which is past the count and becomes 0, as does any place on another page.
    const auto number = static_cast<int>(place.index - first.index + 1);
    return place.page == first.page && number >= 1 && number <= count ? number : 0;
  }
  // The reverse of numberAt, so style 3 is at {7, 8}. The number is not checked, and callers keep
  // it within 1 to count.
  constexpr ToolPlace placeOf(int number) const { return {first.page, first.index + number - 1}; }
};

constexpr ToolPlace kLensCase{1, 1};
constexpr long kFirstPaintingPage = 2;
constexpr long kLastPaintingPage = 9;
constexpr Choices kRoundBlushers{{5, 2}, 4};
constexpr Choices kHeartBlushers{{6, 2}, 4};
constexpr Choices kLashColours{{7, 2}, 4};
constexpr Choices kLashStyles{{7, 6}, 4};
constexpr long kLipstickPage = 8;
constexpr long kGlossPage = 9;
constexpr long kLipBrushIndex = 2;  // the colours follow it
constexpr int kLipColours = 8;

constexpr Rect kFace{{50, 350}, {512, 512}};  // in the design frame
constexpr const char* kPickSound = "sound/tool/select7.mp3";

template <class Logic>
Logic* logicOf(const Tool* tool) {
  // Null when the tool's logic is of another kind, so callers test the result before using it. The
  // tool itself must not be null.
  return dynamic_cast<Logic*>(tool->getLogic());
}

}  // namespace

MakeUpScene::MakeUpScene()
    : ToolTableScene({
          .rootPath = "content/makeup",
          .toolTable = "makeup/tool/MakeConfig1076.csv",
          .barBottom = 105,
          .gridTools = {kLensCase, {2, 2}, {2, 3}, {3, 2}, {3, 3}, {4, 2}, {4, 3}, {10, 1}, {10, 2}},
          .nextTool = {10, 3},
          .screenName = "dorvi2.0_core_makeup",
          .guideVoice = "guide/makeup.mp3",
          .music = "bgmsound/Happy Pop.mp3",
          .buttonSound = "sound/ui/button_common.mp3",
      }) {}

MakeUpScene::~MakeUpScene() {
  ScribbleSpineNode::clearScribbleNodeInCache("");
}

bool MakeUpScene::init() {
  initScreen();
  GameData::getInstance()->setupDressDataMap();
  initTool();
  return true;
}

void MakeUpScene::replaceModel() {
  hideSlots(_model, {"tiaoran_1", "tiaoran_2", "hair_2", "earring", "necklace", "headwear", "make"});
}

void MakeUpScene::initSaveBoneNames(std::vector<std::string>& names) {
  names.insert(names.end(), {"eyeliner", "blusher", "brow", "mouth", "eye_shadow", "eyelash"});
  // The canvas takes its size from kFace and saveEyeShadow takes its origin from there, so the two
  // stay matched if the rectangle is changed.
  setMakeUpSizeAndScale(kFace.size, 1);
}

void MakeUpScene::showGrid() {
  // Kept in both overrides so that tidyTable can tell whether the grid is out.
  _isGridOpen = true;
  ToolTableScene::showGrid();
}

void MakeUpScene::hideGrid() {
  _isGridOpen = false;
  ToolTableScene::hideGrid();
}

void MakeUpScene::pageChange(long page) {
  ToolTableScene::pageChange(page);
  _curPage = page;
  // Page 2 follows the lens case's page, so the case is shut once the bar has moved on to it.
  if (_curPage == kLensCase.page + 1) showLensCase(false);
}

void MakeUpScene::toolBegin(Tool* tool) {
  // The tool paints whether or not the panel is still sliding, so it always needs its colour.
  chooseColour(tool);
  if (isSliding()) return;
  takeUpTool(tool);
  tidyTable(tool);
}

void MakeUpScene::toolMove(Tool* /*tool*/) {
  playModelSoundByRandom(makeupVoiceList);
}

void MakeUpScene::toolEnd(Tool* /*tool*/) {
  playModelSoundByRandom(makeupVoiceList);
}

void MakeUpScene::toolClick(Tool* tool) {
  if (isSliding()) return;
  // Comes before tidyTable, which draws the lens case open or shut by the grid's state after the
  // click.
  if (isGridTool(tool)) ToolTableScene::toolClick(tool);
  chooseColour(tool);
  tidyTable(tool);
  if (!isNextTool(tool)) return;
  CMAudioUtil::playEffect("sound/ui/button_next.mp3");
  goNextScene();
}

void MakeUpScene::chooseColour(Tool* tool) {
  // The five ranges of places don't overlap, so at most one of these calls acts on a given tool
  // and their order is free.
  changeRougeIndex(tool);
  changeLipRougeIndex(tool);
  changeEyeLashIndex(tool);
  changeEyeLashColorIndex(tool);
  changeblushIndex(tool);
}

void MakeUpScene::tidyTable(Tool* tool) {
  const ToolPlace place = placeOf(tool);
  // Index 1 means a remover on pages 2 to 9 alone: {1, 1} is the lens case and {10, 1} is a grid
  // tool.
  const bool isRemover = place.index == 1 && place.page >= kFirstPaintingPage && place.page <= kLastPaintingPage;
  if (isRemover) hideGrid();
  if (place == kLensCase) showLensCase(_isGridOpen);
}

void MakeUpScene::showLensCase(bool open) {
  if (const Tool* lensCase = getTool(kLensCase)) {
    lensCase->getNormalSprite()->setTexture(open ? "content/makeup/1/contact_lens_case_u.png"
                                                 : "content/makeup/1/contact_lens_case_d.png");
  }
}

bool MakeUpScene::changeRougeIndex(Tool* tool) {
  return changeLipColour(tool, kLipstickPage);
}

bool MakeUpScene::changeLipRougeIndex(Tool* tool) {
  return changeLipColour(tool, kGlossPage);
}

bool MakeUpScene::changeLipColour(Tool* tool, long page) {
  // Colours start one place after the brush. On page 8 they fill indices 3 to 10, so {8, 5} is
  // colour 3 and the brush at {8, 2} gives 0.
  const int colour = Choices{{page, kLipBrushIndex + 1}, kLipColours}.numberAt(placeOf(tool));
  auto* logic = logicOf<SpineLogic_Ext>(tool);
  // Also when the logic holds that colour already: the canvas may have been given another since.
  if (colour > 0 && logic) logic->updateIndex(colour);
  // The brush only ever holds colour 1, so it has nothing to change, and spreads the colour that was chosen last.
  return colour > 0 || placeOf(tool) == ToolPlace{page, kLipBrushIndex};
}

bool MakeUpScene::changeblushIndex(Tool* tool) {
  // The ranges are on different pages, so at least one number is 0 and max picks the other: {6, 4}
  // gives max(0, 3) = 3.
  const int colour = std::max(kRoundBlushers.numberAt(placeOf(tool)), kHeartBlushers.numberAt(placeOf(tool)));
  auto* logic = logicOf<SpineLogic1>(tool);
  // Tapping the colour already held updates nothing, but the tool still counts as handled.
  if (colour > 0 && logic && logic->getIndex() != colour) logic->updateIndex(colour);
  return colour > 0;
}

bool MakeUpScene::changeEyeLashIndex(Tool* tool) {
  const int style = kLashStyles.numberAt(placeOf(tool));
  auto* logic = logicOf<SpineLogic3>(tool);
  // The logic gets the colour here, along with the style. Choosing a colour by itself just stores
  // it and repaints the bar, so it reaches the canvas when a style is next picked up or tapped.
  if (style > 0 && logic) logic->updateIndex(style, _eyeLashColor);
  return style > 0;
}

bool MakeUpScene::changeEyeLashColorIndex(Tool* tool) {
  const int colour = kLashColours.numberAt(placeOf(tool));
  if (colour == 0) return false;
  // Stored first, because freshEyelshBar builds its picture names from it.
  _eyeLashColor = colour;
  freshEyelshBar();
  return true;
}

void MakeUpScene::freshEyelshBar() {
  for (int style = 1; style <= kLashStyles.count; ++style) {
    const Tool* tool = getTool(kLashStyles.placeOf(style));
    if (!tool) continue;
    // Style 2 in colour 3 is "/7/2/3.png" under the root path.
    const std::string picture = format("%s/7/%d/%d.png", getMakeUpRootPath(), style, _eyeLashColor);
    tool->getUseSprite()->setTexture(picture);
    tool->getSelectSprite()->setTexture(picture);  // all that shows of the tool once it has been used
  }
}

void MakeUpScene::itemClick(GridView& /*grid*/, long number) {
  Tool* tool = _gridTool;
  if (!tool) return;
  const std::string& category = tool->getToolBean().targetPath;
  CMAudioUtil::playEffect(kPickSound);
  // A tool with this logic paints the item on by hand, so it is given the picture and nudged. For
  // other tools the choice is recorded in GameData and worn at once.
  if (auto* logic = logicOf<SpineLogic>(tool)) {
    logic->changeTarget(SpineLogic::pictureOf(category, number));
    nudgeTool(tool);
  } else {
    CMAudioUtil::playEffect(kPickSound);
    playModelSoundByRandom(makeupVoiceList);
    GameData::getInstance()->setDressDataByName(category, static_cast<int>(number));
    changeClothes(category, number);
  }
  getAdapter()->setChoose(number);
}

bool MakeUpScene::changeClothes(const std::string& category, long number) {
  const bool hasModel = wearItem(_model, {getMakeUpRootPath()}, category, number);
  // Follows the change of item, when the texture of the one replaced may have fallen out of use.
  TextureCache::getInstance().removeUnusedTextures();
  return hasModel;
}

void MakeUpScene::goNextScene() {
  // The face has to be rendered while this scene and its canvas still exist, so it is saved before
  // the salon is entered.
  GameData::getInstance()->setMakesprite(saveEyeShadow());
  SceneEnterController::getInstance()->enterHairSalonScene();
}

Sprite* MakeUpScene::saveEyeShadow() {
  // kFace is in the design frame, so its corner is converted to where the face stands on this
  // screen.
  Sprite* face = saveMakeUpSprite(CMVisibleRect::getPosition(kFace.origin), "make.png");
  logLine("path  %s", FileUtils::getWritablePath());
  return face;
}

}  // namespace velmaroth
