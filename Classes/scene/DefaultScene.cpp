/*
 * Shows the splash picture, has the home screen's pictures loaded meanwhile, and after
 * kShowSeconds fades to the home scene. Apart from that timer, playAnim and playChainStep take
 * turns to run a table of sprite sheets: each sheet, once its frames have played, asks for the
 * step after it, and a step outside the table goes home by way of the cross promotion.
 */
#include "Classes/scene/DefaultScene.h"

#include <array>

#include "Classes/SceneEnterController.h"
#include "Classes/scene/HomeScene.h"
#include "engine/action/Actions.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr float kShowSeconds = 4;
constexpr float kFadeSeconds = 1;
constexpr int kPictureZ = 15;

struct ChainStep {
  const char* sheet;
  int rows;
  int columns;
  int frames;
  Vec2 place;
};
constexpr std::array kChain{
    ChainStep{"content/default/right1.png", 2, 8, 15, {545, 585}},
    ChainStep{"content/default/right2.png", 3, 6, 18, {510, 441}},
};
constexpr float kChainFrameSeconds = 0.08f;

// Cuts a sheet into equal cells, left to right and then down. A missing sheet, or fewer than one
// row or column, gives no frames.
std::vector<SpriteFrame> cutFrames(Texture2D* sheet, int rows, int columns, int count) {
  if (!sheet || rows < 1 || columns < 1) return {};
  const Size whole = sheet->getContentSize();
  const Size cell{whole.width / static_cast<float>(columns), whole.height / static_cast<float>(rows)};
  std::vector<SpriteFrame> frames;
  // The cap keeps a count that is too large from reaching past the sheet. With 8 columns, index 9
  // is row 1, column 1.
  for (int index = 0; index < std::min(count, rows * columns); ++index) {
    const auto [row, column] = std::div(index, columns);
    frames.push_back({sheet, {cell.at({static_cast<float>(column), static_cast<float>(row)}), cell}});
  }
  return frames;
}

}  // namespace

DefaultScene::~DefaultScene() {
  // Children go before the sweep, as a texture one of them still holds counts as used.
  removeAllChildren();
  TextureCache::getInstance().removeUnusedTextures();
}

bool DefaultScene::init() {
  auto* picture = Sprite::create("default/studio_loading.jpg");
  CMVisibleRect::setPosition(picture, CMVisibleRect::getDesignSize().centre());
  addChild(picture, kPictureZ);
  _homePictures.load(HomeScene::getPictures());
  runAction(after(kShowSeconds, [] {
    Director::getInstance().replaceScene(TransitionFade::create(kFadeSeconds, HomeScene::scene()));
  }));
  return true;
}

void DefaultScene::playAnim(int rows, int columns, int frameCount, Vec2 position, const std::string& sheet,
                            int nextStep, float secondsPerFrame) {
  auto frames = cutFrames(TextureCache::getInstance().requireImage(sheet), rows, columns, frameCount);
  auto* player = Sprite::createOrBlank("content/default/transparent.png");
  player->setPosition(position);
  addChild(player, kPictureZ);
  player->runAction(
      sequence({animate(std::move(frames), secondsPerFrame), call([this, nextStep] { playChainStep(nextStep); })}));
}

void DefaultScene::playChainStep(int step) {
  // Running off the table is how the chain ends: with two sheets, step 2 goes home.
  if (step < 0 || step >= std::ssize(kChain)) {
    SceneEnterController::getInstance()->enterHomeSceneWithCrossPromo();
    return;
  }
  const ChainStep& next = kChain.at(step);
  playAnim(next.rows, next.columns, next.frames, CMVisibleRect::getPosition(next.place), next.sheet, step + 1,
           kChainFrameSeconds);
}

}  // namespace velmaroth
