/*
 * Starts threads, and turns a start that fails, or that a living `ThreadsRefused` forbids, into an
 * empty thread and a higher count.
 */
#include "engine/core/BackgroundJob.h"

#include <atomic>
#include <system_error>

namespace velmaroth {
namespace {

// A count and not a flag, so that overlapping refusals last until the final one ends.
std::atomic<int> refusing = 0;
std::atomic<int> refusedStarts = 0;

}  // namespace

std::jthread startThread(std::function<void()> work) {
  try {
    if (refusing > 0) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::jthread(std::move(work));
  } catch (const std::system_error&) {
    ++refusedStarts;
    return {};
  }
}

ThreadsRefused::ThreadsRefused() : _before(refusedStarts) {
  ++refusing;
}

ThreadsRefused::~ThreadsRefused() {
  --refusing;
}

int ThreadsRefused::count() const {
  return refusedStarts - _before;
}

}  // namespace velmaroth
