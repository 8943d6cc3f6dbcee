// Where on the screen a sticker may lie. A step writes the mask from its garment or card, and each sticker reads it.
#pragma once

#include <optional>
#include <vector>

#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"

namespace velmaroth {

class StickerMask final {
 public:
  /// Makes what the node covers, drawn at its own position, the mask of all stickers created from now on. When the file
  /// cannot be written they get no mask, rather than that of an earlier step. The drawing is copied at once, and the
  /// file written in the background; what the write logs, such as its failure, is told in the frame after it ends.
  static void write(Node* area);
  /// Waits until the file of the last `write` is whole. False when it could not be written.
  static bool finishWriting();
  /// Nothing when there is no readable mask. Waits for the file that is being written.
  static std::optional<StickerMask> read();

  /// A point beyond the window counts as the nearest one on its edge.
  bool isOutside(Vec2 worldPoint) const;

 private:
  explicit StickerMask(const Image& image);

  int _width;
  int _height;
  std::vector<bool> _outside;  ///< rows from the top; a bit a pixel, as there is no limit to the number of stickers
};

}  // namespace velmaroth
