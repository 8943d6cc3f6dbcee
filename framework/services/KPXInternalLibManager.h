// What the device does for the game outside its window's scenes: alerts, the album, ratings and e-mail.
#pragma once

#include <functional>
#include <string>

#include "engine/graphics/Image.h"

namespace velmaroth {

class KPXInternalLibManager {
 public:
  static void popAlertDialog(const std::string& text);
  static void rateUs();
  static void sendEmailAndFilePic(const std::string& subject, const std::string& text, const std::string& file);

  /// Writes a JPEG named by the local date and time, whole or not at all and never over another photo. `done` is
  /// called before this returns, with whether the file was written.
  static void saveToAlbum(const Image* image, const std::function<void(bool)>& done, const std::string& album);
};

}  // namespace velmaroth
