// While one of these lives, a test that has not gone on by its limit fails at once and ends its process: work that
// waits for something that never comes then fails in seconds, not at ctest's timeout. The limit is far beyond what the
// work takes under the sanitizers, since it measures nothing: it only stops a hang.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace velmaroth {

class Deadline final {
 public:
  Deadline(std::chrono::seconds limit, std::string what)
      : _watch([limit, what = std::move(what)](const std::stop_token& stop) {
          std::mutex mutex;
          std::condition_variable_any stopped;
          std::unique_lock lock(mutex);
          stopped.wait_for(lock, stop, limit, [&stop] { return stop.stop_requested(); });
          if (stop.stop_requested()) return;
          ADD_FAILURE() << what << " has not ended within " << limit.count() << " s";
          std::fflush(stdout);
          std::_Exit(EXIT_FAILURE);
        }) {}
  Deadline(const Deadline&) = delete;
  Deadline& operator=(const Deadline&) = delete;

 private:
  std::jthread _watch;
};

}  // namespace velmaroth
