// Calls a stored callback safely.
#pragma once

#include <utility>

namespace velmaroth {

/// Does nothing when the callback is empty. It is taken as a copy, since it may replace itself.
template <class Callback, class... Arguments>
void notify(Callback callback, Arguments&&... arguments) {
  if (callback) callback(std::forward<Arguments>(arguments)...);
}

}  // namespace velmaroth
