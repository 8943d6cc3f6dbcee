// The frame that presents a photo, with a button to close it and one to save the photo to the album.
#pragma once

#include "engine/input/EventDispatcher.h"
#include "engine/scene/RenderTexture.h"
#include "engine/ui/LayoutRoot.h"

namespace velmaroth {

class PhotoFrame final : public Node {
 public:
  /// A hidden frame that plays the animations of `timeline`, or its layout's own. Null when the layout does not load.
  static PhotoFrame* create(const std::string& timeline = "") { return make<PhotoFrame>(timeline); }
  bool init(const std::string& timeline);
  /// What a frame shows, for a step before it to load in the background.
  static std::vector<std::string> getPictures();

  /// The size of the panel that holds the photo.
  Size getPanelSize() const;
  /// Opens on this photo, in place of any earlier one. Without a scale the photo fills the picture area.
  void present(RenderTexture& photo, std::optional<float> scale);
  void close();
  /// As the close button does, with its sound.
  void closeAsAsked();

  /// Saves the photo as a new file, and tells the player how that went.
  static void save(RenderTexture* photo);

 private:
  void mount(RenderTexture& photo, std::optional<float> scale);
  void blockScreen();

  RefPtr<LayoutRoot> _layout;
  RefPtr<RenderTexture> _photo;
  WeakPtr<Node> _blocker;
  Subscription _backKey;
};

}  // namespace velmaroth
