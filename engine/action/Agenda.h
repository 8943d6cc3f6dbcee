// The running actions and timers of one owner. Entries may be added and removed from inside their own callbacks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action/Action.h"

namespace velmaroth {

inline constexpr int kNoTag = -1;

struct Timing {
  static constexpr int kEndless = -1;

  static constexpr Timing everyFrame() { return {0, 0, kEndless}; }
  static constexpr Timing every(float seconds, int calls = kEndless) { return {seconds, seconds, calls}; }
  static constexpr Timing once(float seconds) { return {seconds, 0, 1}; }

  float first = 0;
  float interval = 0;
  int calls = kEndless;
};

/// Given the seconds since the timer was set or last fired.
using TimerCallback = std::function<void(float)>;

class Agenda final {
 public:
  Agenda() = default;
  Agenda(const Agenda&) = delete;
  Agenda& operator=(const Agenda&) = delete;

  void addAction(Node& node, ActionPtr action, int tag);
  int countActions() const;
  bool hasAction(int tag) const;
  /// Stops the oldest action of this tag.
  void stopAction(int tag);
  void stopActions();

  /// Replaces the timer of the same key.
  void addTimer(std::string key, Timing timing, TimerCallback callback);
  bool hasTimer(const std::string& key) const;
  void stopTimer(const std::string& key);
  void stopTimers();

  bool isEmpty() const { return _actions.empty() && _timers.empty(); }
  /// What was added during this frame's updates waits for the next.
  void advance(float seconds);

 private:
  struct RunningAction {
    ActionPtr action;
    ActionRun run;
    int tag;
    long addedInTick;
  };
  struct Timer {
    std::string key;
    Timing timing;
    TimerCallback callback;
    long addedInTick;
    double untilDue;
    float sinceLast = 0;
    bool stopped = false;
  };

  static void stop(RunningAction& running);
  static void advance(Timer& timer, float seconds);
  void sweep();

  std::vector<std::unique_ptr<RunningAction>> _actions;
  std::vector<std::unique_ptr<Timer>> _timers;
  bool _advancing = false;
};

}  // namespace velmaroth
