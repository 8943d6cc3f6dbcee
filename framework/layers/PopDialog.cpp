/*
 * Shows one question at a time and runs the answer that belongs to the button released. The static
 * methods share `openDialog`, a weak pointer that does not keep the dialog alive; a dialog that is
 * no longer running does not count as open. A button closes the dialog first and calls its answer
 * afterwards, so an answer may itself open the next dialog.
 */
#include "framework/layers/PopDialog.h"

#include "engine/action/Actions.h"
#include "engine/core/Format.h"
#include "framework/layers/StudioLayer.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"

namespace velmaroth {
namespace {

constexpr Color4B kVeil{0, 0, 0, 180};
constexpr float kGrowSeconds = 0.25f;
constexpr float kSeedScale = 0.2f;

WeakPtr<PopDialog> openDialog;

}  // namespace

void PopDialog::showInNode(Node* parent, const std::string& title, Answer yes, Node* from, Answer no,
                           const std::string& layout) {
  if (!parent || getOpenDialog()) return;
  auto* dialog = make<PopDialog>(title, std::move(yes), std::move(no), layout);
  if (!dialog) return;
  openDialog = dialog;
  parent->addChild(dialog, kZOrder);
  // Comes after `addChild`, because the starting point is worked out from world positions, which
  // depend on the parent.
  dialog->growFrom(from);
}

void PopDialog::clearDialog() {
  // The pointer is emptied before the dialog is removed, so whatever runs during the removal
  // already finds none open.
  if (PopDialog* dialog = std::exchange(openDialog, {})) dialog->removeFromParent();
}

PopDialog* PopDialog::getOpenDialog() {
  return openDialog && openDialog->isRunning() ? openDialog.get() : nullptr;
}

PopDialog::PopDialog() : PopLayer(kVeil) {}

bool PopDialog::init(const std::string& title, Answer yes, Answer no, const std::string& layout) {
  _title = title;
  _layout = LayoutRoot::create(layout);
  if (!_layout) return false;
  _layout->fitTo(getContentSize());
  addChild(_layout);
  if (title != "rate") showTitlePictures();
  const Node* yesButton = _layout->findByName("btn_yes");
  if (!yesButton || yesButton->getContentSize() == Size{}) return false;  // nobody could answer
  bind("btn_yes", std::move(yes));
  // A layout may do without this button: the lookup then finds nothing and the binding is dropped.
  bind("btn_no", std::move(no));
  return true;
}

void PopDialog::showTitlePictures() {
  // The title "quit" gives "ui/popup/quit/yes.png" for the yes button.
  const auto picture = [this](const char* name) { return format("ui/popup/%s/%s.png", _title, name); };
  if (auto* message = _layout->findByName<Sprite>("message")) message->setTexture(picture("message"));
  if (auto* yes = _layout->findByName<Button>("btn_yes")) yes->loadTexture(picture("yes"));
  if (auto* no = _layout->findByName<Button>("btn_no")) no->loadTexture(picture("no"));
}

void PopDialog::bind(std::string_view button, Answer answer) {
  StudioLayer::findViewByName<Button>(_layout, button, onRelease([answer = std::move(answer)] {
                                        CMAudioUtil::playEffect("ui/button_common.mp3");
                                        clearDialog();
                                        if (answer) answer();
                                      }));
}

void PopDialog::growFrom(const Node* from) {
  Node* panel = _layout->findByName("panel");
  if (!panel) return;
  // Taken before the panel is moved onto `from`, since this is where the move has to end.
  const Vec2 home = panel->getPosition();
  if (from) panel->setPosition(panel->convertToParentSpace(from->getWorldBox().centre()));
  panel->setScale(kSeedScale);
  panel->runAction(
      spawn({eased(ease::cubicOut, moveTo(kGrowSeconds, home)), eased(ease::backOut, scaleTo(kGrowSeconds, 1))}));
}

}  // namespace velmaroth
