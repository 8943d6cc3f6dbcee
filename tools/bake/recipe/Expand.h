#pragma once

#include "tools/bake/recipe/Entry.h"

namespace bake {

/// The plain entries that an entry with `for` or `make` stands for, in order.
std::vector<Entry> expand(const Entry& entry);

}  // namespace bake
