/*
 * Shows one of two pictures by size, and passes a click to the stored call, if any.
 */
#include "framework/widgets/KPXMoreGameButton.h"

namespace velmaroth {

bool KPXMoreGameButton::init(bool small) {
  setName("more_games");
  loadTexture(small ? "ui/more/small.png" : "ui/more/large.png");
  return true;
}

void KPXMoreGameButton::onClick() {
  if (_clickCall) _clickCall();
}

}  // namespace velmaroth
