// Counts the uses of `new` in this program and its libraries.
#pragma once

namespace velmaroth::bench {

/// On the calling thread, since its start.
long countAllocations();

}  // namespace velmaroth::bench
