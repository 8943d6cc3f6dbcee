#include "engine/ui/PageView.h"

#include <algorithm>

namespace velmaroth {
namespace {

constexpr float kTurningShare = 0.12f;  // of a page: a child's short swipe is enough
constexpr float kThrowSeconds = 0.1f;

}  // namespace

PageView::PageView() {
  setBounceEnabled(true);
  setScrollBarEnabled(false);
}

void PageView::scrollToPage(int index, float seconds, Easing easing) {
  _current = std::max(0, std::min(index, getPageCount() - 1));
  scrollTo(static_cast<float>(_current) * alongAxis(getContentSize()), seconds, easing);
}

void PageView::handleReleaseLogic(float speed) {
  const float page = alongAxis(getContentSize());
  const float pulled = getOffset() + speed * kThrowSeconds - static_cast<float>(_current) * page;
  // A touch that only stopped a turn under way lets that turn finish.
  const bool turns = !getMoveHistory().empty() && std::abs(pulled) > page * kTurningShare &&
                     (speed == 0 || (speed > 0) == (pulled > 0));
  scrollToPage(turns ? _current + (pulled > 0 ? 1 : -1) : _current);
}

}  // namespace velmaroth
