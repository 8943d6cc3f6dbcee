// Hands each frame's time to the nodes that have actions or timers, and keeps the timers of everything else.
#pragma once

#include <memory>
#include <vector>

#include "engine/action/Agenda.h"
#include "engine/core/Ref.h"

namespace velmaroth {

class Scheduler final {
 public:
  static Scheduler& getInstance();

  /// A timer for a target that is no node. It goes with its target, and no scene's exit pauses it. Scheduling a key
  /// twice on one target keeps one timer.
  void schedule(Ref& target, std::string key, Timing timing, TimerCallback callback);
  void unschedule(const Ref& target, const std::string& key);
  bool isScheduled(const Ref& target, const std::string& key) const;

  /// Runs the function on the main thread, at the start of the next frame. Safe on any thread.
  void post(std::function<void()> function);

  /// Advances the node in every frame in which it is running, for as long as it has something to do.
  void watch(Node& node);
  void update(float seconds);
  /// Forgets every node and timer. Its weak pointers would otherwise hide a leaked object from the leak checker.
  void shutDown();
  /// The number of the update that is running, or of the last one.
  long getTick() const { return _tick; }

 private:
  struct Client {
    WeakPtr<Ref> target;
    Agenda agenda;
  };
  struct Mailbox;

  Scheduler();
  Client* find(const Ref& target) const;
  void runPosted();

  std::vector<WeakPtr<Node>> _nodes;
  std::vector<std::unique_ptr<Client>> _clients;
  std::unique_ptr<Mailbox> _mailbox;
  long _tick = 0;
};

}  // namespace velmaroth
