/*
 * Holds the actions and timers of one owner and moves them on by the seconds of each frame.
 * Stopping only marks an entry; `sweep` takes the marked ones out, and does nothing while
 * `advance` walks the lists. So a callback can stop any entry, its own included, without
 * destroying it under the loop. Lookups pass over marked entries, which may still be in the lists.
 */
#include "engine/action/Agenda.h"

#include <algorithm>

#include "engine/action/Scheduler.h"

namespace velmaroth {
namespace {

long currentTick() {
  return Scheduler::getInstance().getTick();
}

/// Takes the entries out before it destroys them, since what their callbacks hold may come back to the list.
template <class Entries, class IsStopped>
void dropStopped(Entries& entries, IsStopped isStopped) {
  for (std::size_t i = 0; i < entries.size();) {
    if (!isStopped(*entries[i])) {
      ++i;
      continue;
    }
    const auto entry = std::move(entries[i]);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

}  // namespace

void Agenda::addAction(Node& node, ActionPtr action, int tag) {
  action->start(node);
  _actions.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action), {node}, tag, currentTick()}));
}

int Agenda::countActions() const {
  return static_cast<int>(std::ranges::count_if(_actions, [](const auto& running) { return !running->run.stopped; }));
}

bool Agenda::hasAction(int tag) const {
  return std::ranges::any_of(_actions,
                             [tag](const auto& running) { return running->tag == tag && !running->run.stopped; });
}

void Agenda::stopAction(int tag) {
  for (const auto& running : _actions) {
    if (running->tag != tag || running->run.stopped) continue;
    stop(*running);
    break;
  }
  sweep();
}

void Agenda::stopActions() {
  // Newest first, so that actions which put back what they found at their start are undone in
  // reverse order.
  for (auto running = _actions.rbegin(); running != _actions.rend(); ++running) stop(**running);
  sweep();
}

void Agenda::stop(RunningAction& running) {
  // Marked before the call, so that an action is interrupted once even if it is stopped again from
  // inside `interrupt`.
  if (!std::exchange(running.run.stopped, true)) running.action->interrupt(running.run.node);
}

void Agenda::addTimer(std::string key, Timing timing, TimerCallback callback) {
  stopTimer(key);
  _timers.push_back(
      std::make_unique<Timer>(Timer{std::move(key), timing, std::move(callback), currentTick(), timing.first}));
}

bool Agenda::hasTimer(const std::string& key) const {
  return std::ranges::any_of(_timers, [&](const auto& timer) { return timer->key == key && !timer->stopped; });
}

void Agenda::stopTimer(const std::string& key) {
  // Or-ed in, since a plain assignment would revive stopped timers of other keys that are not
  // swept yet.
  for (const auto& timer : _timers) timer->stopped |= timer->key == key;
  sweep();
}

void Agenda::stopTimers() {
  for (const auto& timer : _timers) timer->stopped = true;
  sweep();
}

void Agenda::advance(float seconds) {
  const long tick = currentTick();
  _advancing = true;
  // The size is read anew each time, so entries added by callbacks are reached in this pass; the
  // tick is what holds them back. The references survive the list's growth because each entry has
  // its own allocation.
  for (std::size_t i = 0; i < _actions.size(); ++i) {
    RunningAction& running = *_actions[i];
    if (running.run.stopped || running.addedInTick == tick) continue;
    // Any value means that the action is over, even 0 seconds left.
    if (running.action->advance(running.run, seconds)) running.run.stopped = true;
  }
  for (std::size_t i = 0; i < _timers.size(); ++i) {
    if (!_timers[i]->stopped && _timers[i]->addedInTick != tick) advance(*_timers[i], seconds);
  }
  _advancing = false;
  sweep();
}

void Agenda::advance(Timer& timer, float seconds) {
  timer.sinceLast += seconds;
  timer.untilDue -= seconds;
  if (timer.untilDue > kTimeSlack) return;
  // Lateness is taken off the next wait: 0.02 seconds late on an interval of 0.1 leaves 0.08. A
  // frame longer than the interval still fires once, and what would fall below 0 is dropped.
  timer.untilDue = std::max(0.0, timer.untilDue + timer.timing.interval);
  // Counted before the callback, so that during its last call `hasTimer` no longer finds this
  // timer.
  if (timer.timing.calls != Timing::kEndless && --timer.timing.calls <= 0) timer.stopped = true;
  timer.callback(std::exchange(timer.sinceLast, 0));
}

void Agenda::sweep() {
  if (_advancing) return;
  dropStopped(_actions, [](const RunningAction& running) { return running.run.stopped; });
  dropStopped(_timers, [](const Timer& timer) { return timer.stopped; });
}

}  // namespace velmaroth
