/*
 * Plays random actions until its frames run out. act() draws a habit by weight, the habit picks
 * points from a fresh survey, and the small gestures at the end carry it out. Their events go
 * through hand(), which throws TimeIsUp while there are still enough frames to tidy up; play()
 * catches it, lifts the fingers and fills the remaining frames. All choices come from one
 * generator, so adding or reordering a draw changes the rest of a seeded run.
 */
#include "tools/playtest/driver/Monkey.h"

#include <algorithm>

#include "framework/tools/Tool.h"
#include "tools/playtest/driver/Aim.h"

namespace velmaroth::playtest {
namespace {

constexpr std::string_view kQuitTitle = "title";
constexpr std::string_view kKeySlot = "yaoshi";
constexpr std::string_view kLockSlot = "yaoshi1";
/// Pressed as often as the others, these would end every activity before it had begun.
constexpr std::array<std::string_view, 4> kWaysOut{"btn_home", "btn_map", "btn_next", "BottomNext"};
constexpr Rect kWorkArea{{120, 250}, {400, 520}};  // of the design frame: faces, garments and cards lie here
constexpr Rect kHead{{200, 400}, {240, 380}};
constexpr int kLongRubMoves = 1100;  // enough to change the hair, even if some of them miss
// Given to the panel after a tap on a tool, and again after a tap on an item.
constexpr int kSlideFrames = 45;

Rect inWorld(const Rect& area) {
  // Only the origin is converted; the size is used in world space as it is.
  return {fromDesign(area.origin), area.size};
}

bool isAskedToQuit() {
  const PopDialog* dialog = PopDialog::getOpenDialog();
  return dialog && dialog->getTitle() == kQuitTitle;
}

}  // namespace

// The end is an absolute frame, which hand() compares with the player's count. Even a single frame
// works: hand() throws at once and the loop at the end plays it.
void Monkey::play(long frames) {
  _lastFrame = _player.getFrame() + frames;
  try {
    if (_player.isInBackground()) hand().setInBackground(false);
    while (true) act();
  } catch (const TimeIsUp&) {
    while (!_player.getFingers().empty()) _player.cancel(_player.getFingers().begin()->first);
    // Tidying goes to the player directly, since hand() would throw again. Each finger and the
    // return to the foreground take one frame, which hand() has kept back.
    if (_player.isInBackground()) _player.setInBackground(false);
    while (_player.getFrame() < _lastFrame && !Director::getInstance().hasEnded()) _player.frame();
  }
}

void Monkey::act() {
  struct Habit {
    void (Monkey::*act)();
    int percent;
  };
  // The shares add up to 100. If they came to less, some rolls would do nothing; if more, the last
  // habits would lose their share.
  static constexpr Habit kHabits[] = {{&Monkey::tap, 40},   {&Monkey::doubleTap, 5},     {&Monkey::tapAnywhere, 4},
                                      {&Monkey::carry, 11}, {&Monkey::rub, 8},           {&Monkey::useTool, 10},
                                      {&Monkey::swipe, 10}, {&Monkey::useTwoFingers, 6}, {&Monkey::goBack, 1},
                                      {&Monkey::idle, 4},   {&Monkey::leaveForAWhile, 1}};

  // The remaining fifth of the time it plays on as if no dialog were open, which tries touches
  // against the dialog.
  if (PopDialog* dialog = PopDialog::getOpenDialog(); dialog && chance(80)) return answer(*dialog);
  int roll = between(1, 100);
  for (const Habit& habit : kHabits) {
    // A roll of 43 falls to 3 after the first habit and to -2 after the second, so it is a double
    // tap.
    roll -= habit.percent;
    if (roll <= 0) return (this->*habit.act)();
  }
}

void Monkey::answer(PopDialog& dialog) {
  const Node* button = dialog.findByName(chance(25) ? "btn_yes" : "btn_no");
  // A dialog without the chosen button gets the back key instead.
  button ? tapAt(centreOf(*button)) : goBack();
}

void Monkey::tap() {
  tapAt(pickTouchable());
  pause(between(0, 25));
}

void Monkey::doubleTap() {
  const Vec2 point = pickTouchable();
  tapAt(point);
  pause(between(0, 3));
  // Half of the second taps go elsewhere, so quick taps on two different things occur too.
  tapAt(chance(50) ? point : pickTouchable());
}

void Monkey::tapAnywhere() {
  tapAt(pickIn(getScreen()));
}

void Monkey::carry() {
  const Survey survey;
  const auto key = survey.findSlot(kKeySlot);
  const auto lock = survey.findSlot(kLockSlot);
  // A key in view is where the drag starts, and a lock is where it mostly ends, as random ends
  // would seldom join the two.
  const Vec2 from = key ? *key : chance(70) ? pickTouchable() : pickDestination();
  const Vec2 to = lock && chance(70) ? *lock : pickDestination();
  down(from);
  slide(from, to, between(2, 20));
  lift();
}

void Monkey::rub() {
  const Vec2 from = chance(70) ? pickTouchable() : pickDestination();
  rubWith(from, Rect::centredOn(pickDestination(), Size{1, 1} * between(30, 200)), between(10, 80));
}

void Monkey::useTool() {
  const auto tool = pickInView(Survey().all<Tool>());
  // With no tool in view this turn becomes an ordinary tap.
  if (!tool) return tap();
  tapAt(*tool);
  pause(kSlideFrames);
  // A new survey is needed, as the items may have appeared only after the tap on the tool.
  if (const auto item = pickInView(Survey().findItems())) tapAt(*item);
  pause(kSlideFrames);
  // The finger goes down on the tool's point again, whether or not an item was chosen.
  rubWith(*tool, inWorld(kHead), chance(40) ? kLongRubMoves : between(10, 80));
}

void Monkey::rubWith(Vec2 from, const Rect& area, int moves) {
  down(from);
  slide(from, area.centre(), between(3, 10));
  // These moves jump about the area, one frame each, unlike the even slide that leads there.
  for (; moves > 0; --moves) hand().move(pickIn(area));
  lift();
}

void Monkey::swipe() {
  const Survey survey;
  auto views = survey.all<ScrollView>();
  std::erase_if(views, [](const ScrollView* view) { return !isInView(*view); });
  if (views.empty()) return carry();
  const ScrollView& view = *pickOf(views);
  const auto length = static_cast<float>(between(60, 250) * (chance(70) ? 1 : -1));
  // A positive length, drawn 70 times in 100, moves the finger left in a horizontal view and
  // towards greater y in a vertical one.
  const Vec2 travel = view.getDirection() == ScrollView::Direction::Horizontal ? Vec2{-length, 0} : Vec2{0, length};
  const Vec2 start = findSwipeStart(survey, view, travel);
  down(start);
  slide(start, start + travel, between(2, 10));
  lift();
  pause(between(0, 25));
}

void Monkey::useTwoFingers() {
  const Vec2 first = pickTouchable();
  down(first);
  const Rect around = Rect::centredOn(first, {200, 200});
  down(chance(50) ? pickTouchable() : pickIn(around), 1);
  for (int moves = between(0, 20); moves > 0; --moves) hand().move(pickIn(around), between(0, 1));
  // Both fingers are still down here, so the game meets the back key or the background in the
  // middle of a touch.
  if (chance(10)) chance(50) ? goBack() : leaveForAWhile();
  const int finger = between(0, 1);
  lift(finger);
  // Whichever finger went first, this is the other.
  lift(1 - finger);
}

void Monkey::goBack() {
  hand().pressBackKey();
}

void Monkey::leaveForAWhile() {
  hand().setInBackground(true);
  pause(between(0, 20));
  hand().setInBackground(false);
}

void Monkey::idle() {
  pause(between(10, 60));
}

Vec2 Monkey::pickTouchable() {
  const bool mayLeave = chance(10);
  std::vector<Node*> nodes = Survey().findTouchables();
  if (!mayLeave) {
    // Nine times in ten the ways out are left off the list. If nothing else is in view, a point in
    // the work area or on the screen is used.
    std::erase_if(nodes, [](const Node* node) { return std::ranges::count(kWaysOut, node->getName()) > 0; });
  }
  const auto point = pickInView(nodes);
  return point ? *point : pickDestination();
}

template <class T>
std::optional<Vec2> Monkey::pickInView(std::vector<T*> nodes) {
  std::erase_if(nodes, [](const Node* node) { return !isInView(*node); });
  // pickOf() takes a remainder by the number of choices, so the list must not be empty.
  if (nodes.empty()) return {};
  const Rect box = pickOf(nodes)->getWorldBox();
  return chance(70) ? box.centre() : pickIn(box.intersection(getScreen()));
}

Vec2 Monkey::pickDestination() {
  return pickIn(chance(80) ? inWorld(kWorkArea) : getScreen());
}

Vec2 Monkey::pickIn(const Rect& area) {
  constexpr int kSteps = 1000;
  // Steps of a thousandth, both rims included: 0.4 points in a width of 400. Braces fix the order
  // of the two draws, which keeps a seeded run repeatable.
  return area.origin + area.size.at({between(0, kSteps) / float{kSteps}, between(0, kSteps) / float{kSteps}});
}

Player& Monkey::hand() {
  // The next event may itself leave something to tidy.
  const long tidying = std::ssize(_player.getFingers()) + (_player.isInBackground() ? 1 : 0) + 1;
  // With two fingers down in the background, 4 frames are kept back. For an end at frame 1000 the
  // last event can begin at 995; even if it adds a finger, the three fingers and the return end at
  // 1000.
  if (_player.getFrame() + tidying >= _lastFrame) throw TimeIsUp{};
  return _player;
}

void Monkey::down(Vec2 point, int finger) {
  // A press counts only where it began, so this alone keeps it from quitting.
  if (isAskedToQuit()) {
    const Node* yes = PopDialog::getOpenDialog()->findByName("btn_yes");
    // The press is moved rather than dropped, so that the lift that follows still has a finger to
    // raise.
    if (yes && yes->getWorldBox().contains(point)) point = {};
  }
  hand().down(point, finger);
}

void Monkey::slide(Vec2 from, Vec2 to, int moves, int finger) {
  // Each step asks hand() anew, so time can run out in the middle of a slide.
  for (int step = 1; step <= moves; ++step) hand().move(from + (to - from) * static_cast<float>(step) / moves, finger);
}

void Monkey::lift(int finger) {
  chance(8) ? hand().cancel(finger) : hand().up(finger);
}

void Monkey::tapAt(Vec2 point) {
  down(point);
  lift();
}

void Monkey::pause(int frames) {
  for (; frames > 0; --frames) hand().frame();
}

}  // namespace velmaroth::playtest
