// Work done on a thread of its own. What it logs is handed over with its result to the thread that takes it, so that
// only the main thread speaks to the device. When the system can start no thread, the work is done at once on the
// calling thread instead, with the same result: a machine out of threads makes the game slower and never ends it.
#pragma once

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <thread>

#include "engine/core/Log.h"

namespace velmaroth {

/// A new thread running `work`; one that is not joinable when the system cannot start it.
std::jthread startThread(std::function<void()> work);

/// Stands in, for tests, for a system that has no thread to give: while one lives, every start is refused.
class ThreadsRefused final {
 public:
  ThreadsRefused();
  ~ThreadsRefused();
  ThreadsRefused(const ThreadsRefused&) = delete;
  ThreadsRefused& operator=(const ThreadsRefused&) = delete;

  /// The starts refused so far while it lives.
  int count() const;

 private:
  int _before;
};

template <class Result>
class BackgroundJob final {
 public:
  /// `work` must touch nothing that another thread uses. What it logs waits for `take`. `ended`, when given, is called
  /// as soon as the job is ready, on the thread that did the work: it should do no more than tell the main thread,
  /// through `Scheduler::post`.
  template <class Work>
  explicit BackgroundJob(Work work, std::function<void()> ended = {})
      : _task(std::make_unique<std::packaged_task<Result()>>([held = _held.get(), work = std::move(work)]() mutable {
          const LogHold hold(*held);
          return work();
        })),
        _result(_task->get_future()),
        _thread(startThread([task = _task.get(), ended] { run(*task, ended); })) {
    if (!_thread.joinable()) run(*_task, ended);
  }

  bool isReady() const { return _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
  void wait() const { _result.wait(); }
  /// Waits for the result and gives it, once. What the work logged is logged first, on this thread.
  Result take() {
    _result.wait();
    _held->logNow();
    return _result.get();
  }
  /// Waits for the work, and forgets its result and what it logged: for work whose news has been told already.
  void drop() {
    _result.wait();
    *_held = {};
    _result.get();
  }

 private:
  static void run(std::packaged_task<Result()>& task, const std::function<void()>& ended) {
    task();
    if (ended) ended();
  }

  // The thread is the last member, so that it is joined before the rest goes.
  std::unique_ptr<HeldLog> _held = std::make_unique<HeldLog>();
  std::unique_ptr<std::packaged_task<Result()>> _task;
  std::future<Result> _result;
  std::jthread _thread;
};

}  // namespace velmaroth
