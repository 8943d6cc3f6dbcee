// Shifts the hue, saturation and brightness of a picture, in whole numbers, so that every device gets the same pixels.
#pragma once

#include "engine/graphics/Image.h"

namespace velmaroth::ImageColorSpace {

/// `hue` is in degrees, the other two in percent. Gives the image itself when all three are 0, null for an image
/// without pixels, and else a new image that lives to the end of the frame.
Image* imageWithHSB(Image* image, int hue, int saturation, int brightness);
/// The same change on a new image, always, and without a word in the log: safe on any thread.
RefPtr<Image> shiftedCopy(const Image& image, int hue, int saturation, int brightness);

}  // namespace velmaroth::ImageColorSpace
