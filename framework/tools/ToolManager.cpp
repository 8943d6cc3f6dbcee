/*
 * Drives one tool at a time from press to release. A press picks the tool under the finger and
 * starts a timer; holding on or travelling far enough turns the press into a use, and lifting
 * before that makes it a tap. Uses and taps go to the tool's logic, its effects and the scene's
 * callbacks. The current tool is held weakly, so the handlers take a strong reference before they
 * call out.
 */
#include "framework/tools/ToolManager.h"

#include <algorithm>

#include "engine/core/Notify.h"
#include "engine/input/EventDispatcher.h"
#include "framework/tools/Effect.h"

namespace velmaroth {
namespace {

// A press that lasts or travels more than this is a use, not a tap.
constexpr float kHoldSeconds = 0.3f;
constexpr float kTapTravel = 10;
constexpr const char* kHoldTimer = "hold";

/// Null for "none" and for no name. A name that is not registered as a `T` is logged too.
template <class T>
T* createByName(const std::string& name) {
  if (name.empty() || name == "none") return nullptr;
  auto* object = dynamic_cast<T*>(RuntimeFactory::getRuntimeByName(name));
  if (!object) logLine("a tool table names the unknown class \"%s\"", name);
  return object;
}

// Gives a name its place in the list and appends it only when it is new, so tools with the same
// effect share a place. With {"none", "A"}, "A" gives 1 and a new "B" gives 2. The lists are not
// emptied by clear(), so places that tools have stored stay valid.
std::size_t enter(ToolManager::EffectNames& names, const std::string& name) {
  const auto place = static_cast<std::size_t>(std::ranges::find(names, name) - names.begin());
  if (place == names.size()) names.push_back(name);
  return place;
}

// Needs a touch on the tool, so callers must ask before letGo() takes the touch away.
Vec2 tipOf(const Tool& tool) {
  return tool.getResponsePoint(tool.getCurrentTouch()->getLocation());
}

}  // namespace

ToolManager* ToolManager::getInstance() {
  static auto* instance = new ToolManager;
  return instance;
}

ToolManager::ToolManager() {
  TouchListener& listener = addTouchListener(Swallow::Yes);
  listener.onBegan = [this](Touch& touch) { return press(touch); };
  listener.onMoved = [this](Touch& touch) {
    if (follows(touch)) drag(touch);
  };
  listener.onEnded = [this](Touch& touch) {
    if (follows(touch)) lift();
  };
  listener.onCancelled = [this](Touch& touch) {
    if (follows(touch)) cancel();
  };
}

void ToolManager::registerManager(Node* parent, int z) {
  removeFromParent();
  if (parent) parent->addChild(this, z);
}

void ToolManager::registerTool(Tool& tool) {
  using enum ToolMoment;
  _tools.emplace_back(&tool);
  for (const ToolMoment moment : {Default, Before, Using, After, Click}) {
    tool.setState(moment, enter(_names[moment], tool.getRow().effects[moment]));
  }
  auto* logic = createByName<OperateLogic>(tool.getRow().logic);
  tool.setLogic(logic ? logic : make<OperateLogic>());
  tool.getLogic()->attach(tool, getParent());
  tool.getLogic()->dataRefresh();
  // Comes last, so that the default effect finds the tool with its logic attached and refreshed.
  executeEffect(&tool, Default);
}

void ToolManager::clear(bool leaveParent) {
  // The use must end while the tool is still current, since letGo() and the end callback work on
  // it.
  if (_current) cancel();
  _tools.clear();
  if (!leaveParent) return;
  removeAllChildren();
  removeFromParent();
}

Tool* ToolManager::toolAt(Vec2 worldPoint) const {
  for (Tool* tool : _tools) {
    if (tool && tool->isShown() && !tool->isActionLock() && tool->getWorldBox().contains(worldPoint)) return tool;
  }
  return nullptr;
}

void ToolManager::executeEffect(Tool* tool, std::size_t state, const EffectNames& names, bool active) {
  // Effects are looked up by place, so a place past the end of the list is ignored like a locked
  // tool.
  if (!tool || tool->isActionLock() || state >= names.size()) return;
  if (auto* effect = createByName<Effect>(names[state])) effect->execute(tool, active);
}

void ToolManager::executeEffect(Tool* tool, ToolMoment moment) {
  if (tool) executeEffect(tool, tool->getState(moment), getNames(moment), isActive(tool));
}

bool ToolManager::press(Touch& touch) {
  // A new press while a tool is held ends that hold first. The strong reference keeps the tool
  // alive through the event's handlers.
  if (const RefPtr<Tool> held = _current.get()) {
    EventDispatcher::getInstance().dispatchCustomEvent(kCancelCurrentTool, held.get());
    // Checked again because a handler of the event may already have let the tool go. The logic
    // hears of an end only if the use had begun.
    if (isActive(held)) endUse(*held, _inUse);
  }
  _current = toolAt(touch.getLocation());
  if (!_current) return false;
  _inUse = false;
  _travelled = 0;
  _current->setCurrentTouch(&touch);
  _current->setLocalZOrder(_current->getLocalZOrder());
  executeEffect(_current, ToolMoment::Before);
  schedule(kHoldTimer, Timing::once(kHoldSeconds), [this](float) { beginUse(); });
  return true;
}

void ToolManager::drag(Touch& touch) {
  if (!_inUse) {
    // Adds up the path and not the distance from the start: 6 out and 6 back make 12, which is
    // over the limit of 10.
    _travelled += touch.getDelta().length();
    if (_travelled > kTapTravel) beginUse();
    return;
  }
  const RefPtr<Tool> tool = _current.get();
  tool->getUseSprite()->setPosition(tool->convertToNodeSpace(touch.getLocation()));
  tool->getLogic()->touchMove(tool->getResponsePoint(touch.getPreviousLocation()), tipOf(*tool));
  notify(_onMove, tool);
}

void ToolManager::lift() {
  // After a use, lifting the finger ends it just as a cancelled touch does, with no click.
  if (_inUse) {
    cancel();
    return;
  }
  const RefPtr<Tool> tool = _current.get();
  const Vec2 tip = tipOf(*tool);
  // Letting go before the click is reported means that the logic, the callback and the effect find
  // no current tool, so the click effect runs as inactive.
  letGo();
  tool->getLogic()->touchClick(tip);
  notify(_onClick, tool);
  executeEffect(tool, ToolMoment::Click);
}

void ToolManager::cancel() {
  const RefPtr<Tool> tool = _current.get();
  endUse(*tool, true);
  notify(_onEnd, tool);
}

void ToolManager::beginUse() {
  // Travel can begin the use before the timer does; a timer left running would then begin it a
  // second time.
  unschedule(kHoldTimer);
  const RefPtr<Tool> tool = _current.get();
  // The tool may have been destroyed while the timer ran.
  if (!tool) return;
  _inUse = true;
  tool->getLogic()->touchDown(tipOf(*tool));
  executeEffect(tool, ToolMoment::Using);
  notify(_onBegin, tool);
}

// The tip is read first because letGo() clears the touch. The after effect then runs with the tool
// no longer current.
void ToolManager::endUse(Tool& tool, bool tellLogic) {
  const Vec2 tip = tipOf(tool);
  letGo();
  if (tellLogic) tool.getLogic()->touchEnd(tip);
  executeEffect(&tool, ToolMoment::After);
}

void ToolManager::letGo() {
  unschedule(kHoldTimer);
  _inUse = false;
  // Empties the current tool before the touch is cleared on it. There must be a current tool.
  std::exchange(_current, {})->setCurrentTouch(nullptr);
}

}  // namespace velmaroth
