/*
 * Replaces the global new with one that counts for each thread before it calls malloc. Both forms
 * of delete match it with free and leave the count alone.
 */
#include "tools/bench/Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local long allocations = 0;

}  // namespace

long velmaroth::bench::countAllocations() {
  return allocations;
}

// The library's default array form calls this one, so it is counted too.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
  std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
  std::free(memory);
}
