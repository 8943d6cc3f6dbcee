#include "Classes/component/Photographer.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "framework/layers/PopDialog.h"
#include "framework/services/CMAudioUtil.h"

namespace velmaroth {
namespace {

constexpr int kFrameInStepZ = 110;
constexpr int kFrameInSceneZ = PopDialog::kZOrder - 1;  // a dialog that opens while the frame is shown lies over it
constexpr int kFlashZ = 32767;
constexpr float kGarmentScale = 0.8f;
constexpr float kDevelopingSeconds = 0.2f;
constexpr int kDevelopingTag = 7301;

WeakPtr<Node> lastPhotographed;

/// Asked of the step itself, so that one which goes in the middle of a capture leaves nothing busy behind.
bool isCaptureRunning() {
  return lastPhotographed && lastPhotographed->isRunningAction(kDevelopingTag);
}

void flash(CFLayer& step) {
  ParticleSystem* sparkles = ParticleSystem::create("particle/photo_photo.plist");
  if (sparkles) sparkles->setAutoRemoveOnFinish(true);
  step.addToContentLayer(sparkles, kFlashZ);
}

RenderTexture* capture(const CFLayer& step, Size size) {
  RenderTexture* photo = RenderTexture::create(size, Stencil::Yes);
  if (!photo) return nullptr;
  photo->drawNode(*step.getBgLayer());
  photo->drawNode(*step.getContentLayer());
  return photo;
}

}  // namespace

void Photographer::initPhotoShowWidget() {
  _photoFrame = PhotoFrame::create(_photoStyle == PhotoStyle::Card ? "ui/photo.csb" : "");
  if (_photoStyle != PhotoStyle::Portrait) {
    _photographed.addToUILayer(_photoFrame, kFrameInStepZ);
  } else if (Scene* scene = Director::getInstance().getRunningScene()) {
    scene->addChild(_photoFrame, kFrameInSceneZ);
  }
}

void Photographer::takephotos() {
  if (!_photoFrame || isCaptureRunning()) return;
  const bool garment = _photoStyle == PhotoStyle::Garment;
  CMAudioUtil::playEffect(kShutterSound);
  if (!garment) CMAudioUtil::playEffect(kShutterSound);
  flash(_photographed);

  const Size size = garment ? _photoFrame->getPanelSize() : Director::getInstance().getVisibleSize();
  const RefPtr<RenderTexture> photo = capture(_photographed, size);
  if (!photo) return;
  const auto present = [frame = _photoFrame, photo, garment] {
    if (frame) frame->present(*photo, garment ? std::optional(kGarmentScale) : std::nullopt);
  };
  lastPhotographed = &_photographed;
  _photographed.runAction(after(kDevelopingSeconds, present), kDevelopingTag);
}

}  // namespace velmaroth
