/*
 * Each search here surveys the scene, returns a point if the target is ready, and otherwise plays
 * one frame and looks again. reach() picks the search by the target's kind and remembers its
 * answer, so that a quick second touch can reuse the point. approach() is the careful search: it
 * waits for rest, swipes the views that hide the node, and settles for less once its deadline has
 * come. Patience is counted in frames played, not in real time.
 */
#include "tools/playtest/driver/Aim.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/LayoutRoot.h"
#include "framework/tools/ToolPageControl.h"
#include "tools/playtest/driver/Failure.h"

namespace velmaroth::playtest {
namespace {

constexpr long kPatienceFrames = 5L * SteppedDevice::kFramesPerSecond;
constexpr long kDoubleTapFrames = 15;
constexpr float kSwaySpeed = 1;  // points a frame; a button that only bobs counts as at rest
constexpr int kScrollRestFrames = 6;
constexpr int kMostSwipes = 50;
constexpr float kSwipeShare = 0.5f;  // of the view's length
constexpr int kSwipeMoves = 10;
constexpr float kHoldSeconds = 0.15f;  // before lifting, so that the view is not thrown
constexpr float kEdge = 12;            // nobody aims at the very rim of a view
constexpr int kSearchStep = 8;

// A box of 200 by 100 gives an opening of 176 by 76. A box less than 24 points across gives a
// negative size, which callers must allow for.
Rect openingOf(const ScrollView& view) {
  const Rect box = view.getWorldBox().intersection(windowOf(view));
  return Rect::centredOn(box.centre(), box.size - Size{2 * kEdge, 2 * kEdge});
}

/// The outermost view that has to scroll before the node is seen.
ScrollView* findHidingView(const Node& node) {
  const Vec2 centre = centreOf(node);
  for (ScrollView* view : scrollViewsAround(node)) {
    const Rect opening = openingOf(*view);
    // Only the axis that the view scrolls along is compared, since swiping it cannot bring the
    // node back along the other.
    const bool hidden = view->getDirection() == ScrollView::Direction::Horizontal
                            ? centre.x < opening.minX() || centre.x > opening.maxX()
                            : centre.y < opening.minY() || centre.y > opening.maxY();
    if (hidden && opening.size.width > 0 && opening.size.height > 0) return view;
  }
  return nullptr;
}

/// A tool answers no tap during its own effects, nor while the item panel beside its table slides.
bool isBusyTool(const Node& node) {
  const auto* tool = dynamic_cast<const Tool*>(&node);
  if (!tool) return false;
  for (Node* part = tool->getParent(); part; part = part->getParent()) {
    if (auto* layout = dynamic_cast<LayoutRoot*>(part); layout && layout->getTimeline().isPlaying()) return true;
  }
  return tool->isActionLock();
}

// The whole chain of parents is asked, so a live button inside a disabled panel or a locked table
// counts as switched off.
bool isSwitchedOff(const Node& node) {
  if (dynamic_cast<const Button*>(&node) && !listensToTouches(node)) return true;
  for (const Node* part = &node; part; part = part->getParent()) {
    if (const auto* widget = dynamic_cast<const Widget*>(part); widget && !widget->isEnabled()) return true;
    if (const auto* table = dynamic_cast<const ToolPageControl*>(part); table && table->isTouchLock()) return true;
  }
  return false;
}

}  // namespace

// It looks before it waits, so a target that is already shown costs no frame.
Vec2 Aim::locate(const Target& target) {
  for (long waited = 0;; ++waited) {
    if (const auto point = target.findPoint(Survey())) return *point;
    if (waited == kPatienceFrames) throw Failure("%s is not shown", target.text);
    _player.frame();
  }
}

Vec2 Aim::reach(const Target& target) {
  // A tap ends two frames after its point was chosen, so a tap on the same text straight after it
  // is well within the limit. Each answer renews the frame, so a run of quick taps keeps to the
  // first point. Slots and points are looked up afresh all the same.
  const bool isDoubleTap = target.text == _lastReached && _player.getFrame() - _lastReachedIn <= kDoubleTapFrames;
  // A double tap lands where the first tap did, which for a covered node is beside its centre.
  const Vec2 point = target.kind == Target::Kind::Slot    ? takeSlot(target)
                     : target.kind == Target::Kind::Point ? locate(target)
                     : isDoubleTap                        ? _lastPoint
                                                          : approach(target);
  _lastReached = target.text;
  _lastPoint = point;
  _lastReachedIn = _player.getFrame();
  return point;
}

Vec2 Aim::takeSlot(const Target& target) {
  for (long waited = 0;; ++waited) {
    const Survey survey;
    if (const auto point = survey.findFreePointOfSlot(target.name)) return *point;
    // The same survey tells the two failures apart: a slot that is found but has no free point is
    // covered.
    if (waited == kPatienceFrames) {
      throw Failure(
          survey.findSlot(target.name) ? "a player cannot reach %s: no part of it can be touched" : "%s is not shown",
          target.text);
    }
    _player.frame();
  }
}

Vec2 Aim::approach(const Target& target) {
  std::optional<Vec2> before;
  int restFrames = 0;
  int swipes = 0;
  bool wasShown = false;
  // The frame is played in the loop's header, so `continue` waits for a frame too.
  for (long deadline = _player.getFrame() + kPatienceFrames;; _player.frame()) {
    const bool isLate = _player.getFrame() >= deadline;
    const Survey survey;
    Node* node = target.findNode(survey);
    if (!node) {
      if (isLate || Director::getInstance().hasEnded())
        throw Failure(wasShown ? "%s went away before it could be touched" : "%s is not shown", target.text);
      // A node that comes back must prove itself at rest again, wherever it appears.
      before.reset();
      continue;
    }
    wasShown = true;
    const Vec2 centre = centreOf(*node);
    const auto views = scrollViewsAround(*node);
    // Outside scroll views a drift from y 300 to 300.8 still counts as rest. Inside one, any
    // change of the centre is movement, because a slow scroll would carry the node away from the
    // point.
    const bool moves = !before || centre.distance(*before) > (views.empty() ? kSwaySpeed : 0) ||
                       std::ranges::any_of(views, &ScrollView::isGliding);
    restFrames = moves ? 0 : restFrames + 1;
    before = centre;
    const Node* cover = survey.findCover(*node);

    if (views.empty()) {
      // What stays covered is touched all the same, and the cover takes the touch.
      const bool isFree = !isSwitchedOff(*node) && (!cover || cover == PopDialog::getOpenDialog());
      // At the deadline being in view is enough; a moving, covered or switched-off node is then
      // touched as it is.
      if (isInView(*node) && (isLate || (isFree && !moves))) {
        if (cover) return centre;
        // Where something else in front takes the touch at the centre, a player presses the node beside it.
        if (const auto point = survey.findFreePointOf(*node)) return *point;
        if (isLate) throw Failure("a player cannot reach %s: it is covered", target.text);
      }
    } else if (restFrames >= kScrollRestFrames && !cover && !isSwitchedOff(*node)) {
      ScrollView* hiding = findHidingView(*node);
      const bool inView = isInView(*node);
      if (inView && !hiding && (isLate || !isBusyTool(*node))) return centre;
      // Each swipe that moves the view renews the deadline, so this count is what ends a search
      // that gets no nearer.
      if (hiding && ++swipes <= kMostSwipes) {
        // A view at its end cannot bring its last node out of the rim. If the node is in view all
        // the same, its centre will do.
        if (swipe(*hiding, centre)) {
          deadline = _player.getFrame() + kPatienceFrames;
          continue;
        }
        if (inView) return centre;
      }
    }
    if (isLate)
      throw Failure("a player cannot reach %s: it is %s", target.text, cover ? "covered" : "out of view or locked");
  }
}

bool Aim::swipe(ScrollView& view, Vec2 wanted) {
  // The swipe plays frames, in which the game may drop the view, and its offset is read
  // afterwards.
  const RefPtr<ScrollView> held = &view;
  const Rect opening = openingOf(view);
  const Vec2 most = opening.size.at({kSwipeShare, kSwipeShare});
  // The content follows the finger, so the finger travels from the node towards the centre. With
  // an opening 400 high, a node 250 below the centre gets a swipe of 200, and the next swipe does
  // the rest.
  const Vec2 gap = opening.centre() - wanted;
  const Vec2 travel = view.getDirection() == ScrollView::Direction::Horizontal
                          ? Vec2{std::clamp(gap.x, -most.x, most.x), 0}
                          : Vec2{0, std::clamp(gap.y, -most.y, most.y)};
  const Vec2 start = findSwipeStart(Survey(), view, travel);
  const float offset = view.getOffset();

  // A script may be holding fingers down already. With 0 and 1 in use the swipe takes 2.
  int finger = 0;
  while (_player.getFingers().contains(finger)) ++finger;
  _player.down(start, finger);
  _player.slide(start + travel, kSwipeMoves, finger);
  _player.wait(kHoldSeconds);
  _player.up(finger);
  // Clamping leaves out a pull past the end: a view that starts at 0 and is dragged to -15 has not
  // moved.
  return std::clamp(view.getOffset(), 0.f, view.getRange()) != offset;
}

// Tries a grid of starts from the opening's origin, row by row, and takes the first that fits. An
// opening of negative size skips the loops and gets the fallback.
Vec2 findSwipeStart(const Survey& survey, const ScrollView& view, Vec2 travel) {
  const Rect opening = openingOf(view);
  for (int up = 0; up <= opening.size.height; up += kSearchStep) {
    for (int across = 0; across <= opening.size.width; across += kSearchStep) {
      const Vec2 start = opening.origin + Vec2{static_cast<float>(across), static_cast<float>(up)};
      if (opening.contains(start + travel) && !survey.isTaken(view, start)) return start;
    }
  }
  // The swipe is centred on the opening, whatever lies there: a travel of 200 starts 100 before
  // the centre.
  return opening.centre() - travel / 2;
}

}  // namespace velmaroth::playtest
