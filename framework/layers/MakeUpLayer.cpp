/*
 * Builds a make-up screen in a fixed order, hands the tool manager's events to the tool hooks, and
 * draws the canvases of the face slots into one picture. Tools are registered with the shared
 * manager, and a click on one that has a category opens the grid on it. `_faceSlots`, filled once
 * during init, decides which canvases the picture holds and which lies over which.
 */
#include "framework/layers/MakeUpLayer.h"

#include "engine/core/Format.h"
#include "framework/paint/ScribbleSpineNode.h"
#include "framework/tools/ToolManager.h"

namespace velmaroth {

MakeUpLayer::~MakeUpLayer() {
  ToolManager* manager = ToolManager::getInstance();
  // The next screen may have taken the manager over already.
  if (manager->getParent() != getContentLayer()) return;
  manager->clearToolfnCall();
  manager->clear(true);
}

bool MakeUpLayer::initWithCSBFile(const std::string& path) {
  if (!StudioLayer::initWithCSBFile(path)) return false;
  initModel();
  replaceModel();
  initSaveBoneNames(_faceSlots);
  initGridAndAdapter();
  return true;
}

void MakeUpLayer::onEnter() {
  StudioLayer::onEnter();
  ToolManager* manager = ToolManager::getInstance();
  manager->setToolBeginCallback(weakly(this, [this](Tool* tool) { toolBegin(tool); }));
  manager->setToolMoveCallback(weakly(this, [this](Tool* tool) { toolMove(tool); }));
  manager->setToolEndCallback(weakly(this, [this](Tool* tool) { toolEnd(tool); }));
  manager->setToolClickCallback(weakly(this, [this](Tool* tool) { toolClick(tool); }));
}

ToolPageControl* MakeUpLayer::loadTools(const std::string& table, float height, float bottomMargin) {
  std::vector<ToolPageControl::Tools> pages;
  for (ToolRow& row : readToolTable(table)) {
    // Pages count from 1. If the first row is for page 3, `pages` grows to three entries, two of
    // them still empty, and the tool goes into `pages[2]`.
    const auto page = static_cast<std::size_t>(row.page);
    // Has to happen before the row is moved into the tool. Tools loaded before `initModel` has set
    // `_model` get a null model.
    row.bean.model = _model.get();
    Tool* tool = Tool::create(std::move(row));
    ToolManager::getInstance()->registerTool(*tool);
    if (pages.size() < page) pages.resize(page);
    pages[page - 1].emplace_back(tool);
  }
  if (pages.empty()) return nullptr;
  auto* bar = autoreleased<ToolPageControl>(std::move(pages), height, bottomMargin);
  bar->setPageChangeCallback(weakly(this, [this](long page) { pageChange(page); }));
  return bar;
}

void MakeUpLayer::pageChange(long /*page*/) {
  hideGrid();
}

void MakeUpLayer::toolClick(Tool* tool) {
  const std::string& category = tool->getToolBean().targetPath;
  if (category.empty()) {
    hideGrid();
  } else if (tool == _gridTool) {
    hideGrid();
    _gridTool = nullptr;
  } else {
    // Set before the two calls below, so that an override can already ask `getGridTool` whom the
    // grid is opening for.
    _gridTool = tool;
    changeGridData(category);
    showGrid();
  }
}

std::string MakeUpLayer::getIconPath(const std::string& category) const {
  // The root "looks" and the category "lips" give "looks/lips/icon".
  return format("%s/%s/icon", getMakeUpRootPath(), category);
}

void MakeUpLayer::setMakeUpSizeAndScale(Size size, float scale) {
  _makeUpSize = size;
  _makeUpScale = scale;
}

Sprite* MakeUpLayer::saveMakeUpSprite(Vec2 corner, const std::string& fileName) const {
  RenderTexture* picture = renderMakeUp(corner);
  if (picture) picture->saveToFile(fileName);
  return spriteOf(picture);
}

std::map<std::string, RefPtr<Image>> MakeUpLayer::saveMakeUpInMap() const {
  std::map<std::string, RefPtr<Image>> pictures;
  for (const std::string& slot : _faceSlots) {
    // A slot that has no canvas in the cache gets no entry, so the map may be smaller than
    // `_faceSlots`.
    if (const auto* canvas = ScribbleSpineNode::getScribbleNodeIncache(slot)) {
      pictures.emplace(slot, canvas->getCanvas()->newImage());
    }
  }
  return pictures;
}

RenderTexture* MakeUpLayer::renderMakeUp(Vec2 corner) const {
  RenderTexture* picture = RenderTexture::create(_makeUpSize);
  if (!picture) return nullptr;
  for (const std::string& slot : _faceSlots) {
    auto* canvas = ScribbleSpineNode::getScribbleNodeIncache(slot);
    if (!canvas) continue;
    const Vec2 place = canvas->getPosition();
    const bool visible = canvas->isVisible();
    // The canvas is moved for the drawing only, so that `corner` falls on the picture's origin:
    // with a corner of (200, 400), a canvas at (300, 500) is drawn at (100, 100). Its place and
    // visibility are put back below, or the screen itself would change.
    canvas->setPosition(place - corner);
    // A canvas that is hidden on the screen still belongs in the picture.
    canvas->setVisible(true);
    picture->drawNode(*canvas);
    canvas->setPosition(place);
    canvas->setVisible(visible);
  }
  return picture;
}

Sprite* MakeUpLayer::spriteOf(const RenderTexture* picture) const {
  if (!picture) return nullptr;
  Sprite* sprite = Sprite::createWithTexture(picture->getTexture());
  // A render texture holds its rows from the bottom up, so an unflipped sprite would stand on its
  // head.
  sprite->setFlippedY(true);
  sprite->setScale(_makeUpScale);
  return sprite;
}

}  // namespace velmaroth
