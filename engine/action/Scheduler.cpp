/*
 * Shares out each frame's time: update runs the posted functions, advances the agendas of the
 * watched nodes, then those of the clients, and last drops the entries with nothing left to do.
 * Only the mailbox is locked, so everything but post belongs on the thread that calls update.
 */
#include "engine/action/Scheduler.h"

#include <mutex>

#include "engine/scene/Node.h"

namespace velmaroth {

struct Scheduler::Mailbox {
  std::mutex mutex;
  std::vector<std::function<void()>> functions;
};

Scheduler::Scheduler() : _mailbox(std::make_unique<Mailbox>()) {}

Scheduler& Scheduler::getInstance() {
  static auto* instance = new Scheduler;
  return *instance;
}

void Scheduler::schedule(Ref& target, std::string key, Timing timing, TimerCallback callback) {
  Client* client = find(target);
  if (!client) {
    // Held by pointer, so that a client stays in place when its own timer schedules for another
    // target and the vector grows.
    client = _clients.emplace_back(std::make_unique<Client>()).get();
    client->target = &target;
  }
  client->agenda.addTimer(std::move(key), timing, std::move(callback));
}

void Scheduler::unschedule(const Ref& target, const std::string& key) {
  if (Client* client = find(target)) client->agenda.stopTimer(key);
}

bool Scheduler::isScheduled(const Ref& target, const std::string& key) const {
  const Client* client = find(target);
  return client && client->agenda.hasTimer(key);
}

Scheduler::Client* Scheduler::find(const Ref& target) const {
  for (const auto& client : _clients) {
    if (client && client->target == &target) return client.get();
  }
  return nullptr;
}

void Scheduler::post(std::function<void()> function) {
  const std::scoped_lock lock(_mailbox->mutex);
  _mailbox->functions.push_back(std::move(function));
}

void Scheduler::runPosted() {
  std::vector<std::function<void()>> functions;
  {
    const std::scoped_lock lock(_mailbox->mutex);
    // Swapping lets the functions run without the lock, so one of them may call post; what it
    // posts waits for the next update.
    functions.swap(_mailbox->functions);
  }
  for (const auto& function : functions) function();
}

void Scheduler::watch(Node& node) {
  if (!std::exchange(node._watched, true)) _nodes.emplace_back(&node);
}

void Scheduler::shutDown() {
  for (Node* node : std::exchange(_nodes, {})) {
    if (node) node->_watched = false;
  }
  std::exchange(_clients, {}).clear();
}

// Callbacks may add to both lists, so they are walked by index.
void Scheduler::update(float seconds) {
  ++_tick;
  runPosted();
  for (std::size_t i = 0; i < _nodes.size(); ++i) {
    // The strong pointer keeps the node alive even if one of its own callbacks drops the last
    // other reference.
    const RefPtr<Node> node = _nodes[i].get();
    if (node && node->isRunning()) node->_agenda.advance(seconds);
  }
  for (std::size_t i = 0; i < _clients.size(); ++i) {
    if (const RefPtr<Ref> target = _clients[i]->target.get()) _clients[i]->agenda.advance(seconds);
  }
  std::erase_if(_nodes, [](Node* node) {
    // A node that is not running stays listed while its agenda holds anything. Clearing the flag
    // lets watch add a finished node again.
    if (node && node->_agenda.isEmpty()) node->_watched = false;
    return !node || !node->_watched;
  });
  std::erase_if(_clients, [](const auto& client) { return !client->target || client->agenda.isEmpty(); });
}

}  // namespace velmaroth
