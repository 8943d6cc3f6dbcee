/*
 * Lays tools out on swipeable pages and decides whether a touch belongs to the bar or to a tool.
 * Layout happens once, in the constructor. Afterwards hit testing asks the tool manager what lies
 * under the finger, and the scroll offset decides whether the tools are on offer and which dot is
 * lit. The last settled page is remembered, so that the page callback hears only of changes.
 */
#include "framework/tools/ToolPageControl.h"

#include <algorithm>
#include <numeric>

#include "engine/action/Actions.h"
#include "engine/core/Log.h"
#include "framework/services/CMVisibleRect.h"
#include "framework/tools/ToolManager.h"

namespace velmaroth {
namespace {

constexpr float kDotSpacing = 30;
constexpr int kDotsZ = -1;            // under a tool that is carried across them
constexpr float kRestingOffset = 12;  // this near its place, a turning page counts as having arrived

}  // namespace

ToolPageControl::ToolPageControl(std::vector<Tools> pages, float height, float bottomMargin)
    : _tools(std::move(pages)), _bottomMargin(bottomMargin) {
  setClipping(false);
  setContentSize({CMVisibleRect::getVisibleSize().width, height});
  // The size must be set before this, because each page copies it.
  for (const Tools& tools : _tools) pushBackItem(layOut(tools));
  addChild(_dots, kDotsZ);
  scheduleUpdate();
}

Node* ToolPageControl::layOut(const Tools& tools) const {
  Node* page = Node::create();
  page->setContentSize(getContentSize());
  // Even columns line the tools up best; a page whose tools are wider than their column spaces them by what they draw
  // instead, so that none reaches past the frame's edge or into its neighbour.
  const float frame = CMVisibleRect::getDesignSize().width;
  const float column = frame / static_cast<float>(tools.size());
  const auto widthOf = [](const Tool* tool) { return tool->getShownBox().size.width; };
  const bool fitsColumns = std::ranges::all_of(tools, [&](const Tool* tool) { return widthOf(tool) <= column; });
  const float drawn = std::accumulate(tools.begin(), tools.end(), 0.f,
                                      [&](float sum, const Tool* tool) { return sum + widthOf(tool); });
  // Shares the free width among the gaps, including one at each end. On a frame of 640, tools that
  // draw 300, 100 and 100 do not fit columns of 213, so the gap is 140 / 4 = 35 and they start at
  // 35, 370 and 505.
  const float gap = (frame - drawn) / static_cast<float>(tools.size() + 1);
  if (gap < 0) logAssertion("the tools of a page are wider together than the screen");
  float x = CMVisibleRect::getDesignOffset().x;
  for (Tool* tool : tools) {
    // The position is the tool's middle, so adding half its height puts its lower edge on the
    // margin.
    const float y = _bottomMargin + tool->getContentCentre().y;
    if (fitsColumns) {
      tool->setPosition({x + column / 2, y});
      x += column;
    } else {
      const Rect shown = tool->getShownBox();
      x += gap;
      // Puts the left edge of what is drawn at x, not that of the tool. If a tool 100 wide draws
      // from -20 on, its middle goes to x + 70.
      tool->setPosition({x + tool->getContentCentre().x - shown.minX(), y});
      x += shown.size.width;
    }
    page->addChild(tool);
  }
  return page;
}

Tool* ToolPageControl::getTool(long page, long index) const {
  if (page < 1 || page > std::ssize(_tools)) return nullptr;
  const Tools& tools = _tools[page - 1];
  return index < 1 || index > std::ssize(tools) ? nullptr : tools[index - 1].get();
}

void ToolPageControl::setPage(long page) {
  // Written before the scroll, so that onScrollEnded() sees no change and stays silent. With no
  // pages at all the result is still 1.
  _settledPage = std::max(1L, std::min(page, std::ssize(_tools)));
  PageView::scrollToPage(static_cast<int>(_settledPage - 1), 0);
}

void ToolPageControl::scrollToPage(long page, float seconds, std::function<void()> done) {
  // The settled page is left alone here, unlike in setPage(), so arriving on another page is
  // reported.
  PageView::scrollToPage(static_cast<int>(page - 1), seconds, ease::sineInOut);
  // Runs on its own clock and does not wait for the scroll to report its end.
  if (done) runAction(after(seconds, std::move(done)));
}

void ToolPageControl::setIndicate(const std::string& otherPage, const std::string& thisPage) {
  _dots->removeAllChildren();
  // Centres the row: three dots 30 apart start 30 left of the middle.
  _dots->setPosition(
      {getContentCentre().x - kDotSpacing * static_cast<float>(getPageCount() - 1) / 2, _bottomMargin / 2});
  for (int page = 0; page < getPageCount(); ++page) {
    Sprite* dot = Sprite::createOrBlank(otherPage);
    dot->setPosition({kDotSpacing * static_cast<float>(page), 0});
    _dots->addChild(dot);
  }
  _litDot = Sprite::createOrBlank(thisPage);
  _dots->addChild(_litDot);
  // Puts the lit dot in its place at once instead of at the next frame.
  update(0);
}

void ToolPageControl::update(float /*seconds*/) {
  // The dot jumps when a page is halfway across: at an offset of 400 with pages 640 wide, 0.625
  // rounds to 1 and the second dot is lit.
  if (_litDot) _litDot->setPosition({kDotSpacing * std::round(getOffset() / getContentSize().width), 0});
}

bool ToolPageControl::offersTools() const {
  const float place = static_cast<float>(getCurrentPageIndex()) * getContentSize().width;
  return !_locked && std::abs(getOffset() - place) < kRestingOffset;
}

bool ToolPageControl::hitTest(Vec2 worldPoint) const {
  // Declining the touch lets it through to the manager behind. While the bar is locked or turning
  // it takes the touch itself, so the tool cannot be picked up.
  if (ToolManager::getInstance()->toolAt(worldPoint)) return !offersTools();
  return convertToNodeSpace(worldPoint).y <= getContentSize().height;
}

void ToolPageControl::onTouch(TouchPhase phase, Touch& touch) {
  // A lock refuses only new touches; one that began earlier still reports its end, so the base
  // class can finish with it.
  if (phase != TouchPhase::Began || !_locked) PageView::onTouch(phase, touch);
}

void ToolPageControl::handleMoveLogic(Touch& touch) {
  // A second finger must not pull the page away from under a tool in the hand.
  if (!_locked && !ToolManager::getInstance()->getCurrentTool()) PageView::handleMoveLogic(touch);
}

void ToolPageControl::onScrollEnded() {
  // The exchange stores the new page and returns the old one, so the callback runs once for each
  // change.
  if (std::exchange(_settledPage, getPage()) != getPage() && _onPageChange) _onPageChange(getPage());
}

}  // namespace velmaroth
