// Lets a step photograph itself. The step inherits this beside its step base:
//
//   class DecorateLayer final : public KnitBaseLayer, public Photographer {
//     DecorateLayer() : Photographer(*this, PhotoStyle::Garment) {}
//     void takePhoto() override { takephotos(); }
#pragma once

#include "Classes/component/PhotoFrame.h"
#include "framework/layers/CFLayer.h"

namespace velmaroth {

enum class PhotoStyle {
  Garment,   ///< the frame is part of the step, and shows the photo with a margin
  Card,      ///< the frame is part of the step, and has the card's animations
  Portrait,  ///< the frame lies over the whole running scene
};

class Photographer {
 public:
  /// Builds the hidden frame.
  void initPhotoShowWidget();
  /// Captures the step's background and content, and opens the frame on them a moment later. Until then no other
  /// capture is made, in any step.
  void takephotos();
  static void saveToPhotoAlbum(RenderTexture* photo) { PhotoFrame::save(photo); }

 protected:
  static constexpr const char* kShutterSound = "sound/ui/button_camera.mp3";

  Photographer(CFLayer& step, PhotoStyle style) : _photographed(step), _photoStyle(style) {}
  ~Photographer() = default;

 private:
  CFLayer& _photographed;
  PhotoStyle _photoStyle;
  WeakPtr<PhotoFrame> _photoFrame;
};

}  // namespace velmaroth
