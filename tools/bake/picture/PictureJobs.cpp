/*
 * Makes one job of a `show` entry. The picture is read and checked at once, while rendering waits
 * for the lambda, which holds its own copy of the picture.
 */
#include "tools/bake/picture/PictureJobs.h"

#include "tools/bake/picture/Encode.h"
#include "tools/bake/picture/Picture.h"

namespace bake {

Jobs pictureJobs(const Entry& entry) {
  allowFields(entry.fields, {"sheet", "show", "box", "pad", "scale", "fit", "swap", "out"});
  const Picture picture(entry);
  const auto make = [picture](const Paths& files) {
    const Bitmap bitmap = picture.render().bitmap;
    for (const Path& file : files) {
      writePicture(file, bitmap);
    }
  };
  return {{picture.sheets(), entry.outputs(), make}};
}

}  // namespace bake
