#include "Classes/component/PhotoFrame.h"

#include "engine/action/Actions.h"
#include "framework/layers/PopDialog.h"
#include "framework/layers/StudioLayer.h"
#include "framework/services/CMAudioUtil.h"
#include "framework/services/CMVisibleRect.h"
#include "framework/services/KPXInternalLibManager.h"

namespace velmaroth {
namespace {

constexpr const char* kLayout = "ui/take_photo.csb";
constexpr const char* kAlbumTitle = "Velmaroth";
constexpr const char* kPictureName = "RenderSprite";
constexpr float kOpeningSeconds = 0.3f;
constexpr int kBlockerZ = -1;

bool saveIsRunning = false;

}  // namespace

std::vector<std::string> PhotoFrame::getPictures() {
  return LayoutRoot::getPictures(kLayout);
}

bool PhotoFrame::init(const std::string& timeline) {
  _layout = LayoutRoot::create(kLayout);
  if (!_layout) return false;
  if (!timeline.empty()) _layout->loadTimeline(timeline);
  _layout->fitTo(CMVisibleRect::getVisibleSize());
  addChild(_layout);
  setVisible(false);

  const auto onDownload = [this] {
    CMAudioUtil::playEffect("ui/button_common.mp3");
    save(_photo);
  };
  StudioLayer::setClickForBtns(*_layout, {});
  StudioLayer::setClickForCheckBoxs(*_layout, {});
  StudioLayer::findViewByName<Button>(_layout, "btn_downlod", onRelease(onDownload));
  // A frame that could not be closed would block the screen for good.
  return StudioLayer::findViewByName<Button>(_layout, "btn_close", onRelease([this] { closeAsAsked(); })) != nullptr;
}

Size PhotoFrame::getPanelSize() const {
  const Node* panel = _layout->findByName("photo_abs");
  return (panel ? panel : _layout.get())->getContentSize();
}

void PhotoFrame::present(RenderTexture& photo, std::optional<float> scale) {
  _photo = &photo;
  mount(photo, scale);
  setVisible(true);
  // Blocked at once, while the frame still grows: a press that went through to the screen could open something that
  // the player cannot see.
  blockScreen();
  _layout->getTimeline().play("in");
  stopAllActions();
  runAction(after(kOpeningSeconds, [this] { _layout->getTimeline().play("standby", Loop::Yes); }));
  // The frame lies in front, so the back key closes it as its close button does, and does nothing more: the screen's
  // question waits for the next press. While a dialog is open the key is the dialog's, and the frame stays under it.
  _backKey = EventDispatcher::getInstance().addBackKeyHandler([this] {
    if (PopDialog::getOpenDialog()) return false;
    closeAsAsked();
    return true;
  });
}

void PhotoFrame::closeAsAsked() {
  CMAudioUtil::playEffect("ui/button_common1.mp3");
  close();
}

void PhotoFrame::close() {
  stopAllActions();
  setVisible(false);
  removeChild(_blocker);
  _blocker = nullptr;
  _backKey = nullptr;
}

void PhotoFrame::save(RenderTexture* photo) {
  if (std::exchange(saveIsRunning, true)) return;
  const RefPtr<Image> image = photo ? photo->newImage() : nullptr;
  const auto report = [](bool saved) {
    KPXInternalLibManager::popAlertDialog(saved ? "Save Successfully!" : "Save Failed!");
    saveIsRunning = false;
  };
  KPXInternalLibManager::saveToAlbum(image, report, kAlbumTitle);
}

void PhotoFrame::mount(RenderTexture& photo, std::optional<float> scale) {
  Node* area = _layout->findByName("Image_2");
  if (!area) return;
  Sprite* picture = Sprite::createWithTexture(photo.getTexture());
  const Size room = area->getContentSize();
  const Size size = picture->getContentSize();
  picture->setName(kPictureName);
  picture->setFlippedY(true);
  picture->setScale(scale.value_or(room.width / size.width), scale.value_or(room.height / size.height));
  picture->setPosition(room.centre());
  area->removeChild(area->getChildByName(kPictureName));
  area->addChild(picture);
}

void PhotoFrame::blockScreen() {
  if (_blocker) return;
  // Under the frame's own buttons. It also lets go of the fingers that are down on what it now covers.
  _blocker = PopLayer::create({});
  addChild(_blocker, kBlockerZ);
}

}  // namespace velmaroth
