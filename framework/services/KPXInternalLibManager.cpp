/*
 * Forwards alerts, ratings and e-mail to the device, and does the album work here. A photo is
 * encoded first, then named by the local time, written under the first free name and announced to
 * the device. The result goes to the caller's callback, if there is one.
 */
#include "framework/services/KPXInternalLibManager.h"

#include <ctime>

#include "engine/device/Device.h"
#include "engine/files/FileUtils.h"

namespace velmaroth {
namespace {

// Padded from the year down to the second, so that names sort as the photos were taken, and with dots in the time,
// for FAT and exFAT refuse a colon.
std::string localTimeStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(Device::current().now());
  std::tm local{};
  localtime_r(&now, &local);
  return format("%d-%02d-%02d %02d.%02d.%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                local.tm_min, local.tm_sec);
}

bool writePhoto(const Image* image, const std::string& album) {
  const auto folder = Device::current().getAlbumFolder(album);
  // A null image turns into empty data, and so fails in the same way as a picture that cannot be
  // encoded.
  const std::string jpeg = image ? image->encodeJpeg() : "";
  if (folder.empty() || jpeg.empty()) return false;

  const std::string stamp = localTimeStamp();
  for (int copy = 1;; ++copy) {
    const auto file = folder / (copy == 1 ? stamp + ".jpg" : format("%s (%d).jpg", stamp, copy));
    // Keep makes the write itself refuse a taken name, so there is no gap between a check and the
    // write. A second photo in the same second goes on to the name ending in " (2).jpg".
    const std::error_code error = FileUtils::write(file, jpeg, FileUtils::Existing::Keep);
    if (!error) {
      Device::current().announcePhoto(file);
      return true;
    }
    std::error_code ignored;
    // Another name is tried only if something really stands at this one; otherwise the loop might
    // never end. symlink_status does not follow links, so a link to nowhere counts as taken.
    if (error != std::errc::file_exists || !exists(symlink_status(file, ignored))) {
      logTagged(LogPriority::Error, {}, format("cannot write %s: %s", file.string(), error.message()));
      return false;
    }
  }
}

}  // namespace

void KPXInternalLibManager::popAlertDialog(const std::string& text) {
  Device::current().showAlert(text);
}

void KPXInternalLibManager::rateUs() {
  Device::current().requestRating();
}

void KPXInternalLibManager::sendEmailAndFilePic(const std::string& subject, const std::string& text,
                                                const std::string& file) {
  Device::current().composeEmail(subject, text, file);
}

void KPXInternalLibManager::saveToAlbum(const Image* image, const std::function<void(bool)>& done,
                                        const std::string& album) {
  const bool saved = writePhoto(image, album);
  if (done) done(saved);
}

}  // namespace velmaroth
