/*
 * Holds touches as any veil does, except while an open dialog is shown.
 */
#include "framework/layers/ScreenLock.h"

#include "framework/layers/PopDialog.h"

namespace velmaroth {

bool ScreenLock::isHolding() const {
  const PopDialog* dialog = PopDialog::getOpenDialog();
  return PopLayer::isHolding() && !(dialog && dialog->isShown());
}

}  // namespace velmaroth
