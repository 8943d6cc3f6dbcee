#include "desktop/DesktopDevice.h"

#include <SDL.h>

#include "desktop/Folders.h"

namespace velmaroth::desktop {
namespace {

std::filesystem::path inside(const std::filesystem::path& folder, const char* name) {
  return folder.empty() ? folder : folder / name;
}

}  // namespace

DesktopDevice::DesktopDevice() {
  install(this);
}

DesktopDevice::~DesktopDevice() {
  install(nullptr);
}

void DesktopDevice::beginFrame() {
  for (const auto& listener : std::exchange(_adListeners, {})) listener(AdEvent::LoadFailed);
}

void DesktopDevice::setInBackground(bool background) {
  logLine(background ? "in the background" : "in the foreground");
  if (_mixer) _mixer->setSuspended(background);
}

std::filesystem::path DesktopDevice::getWritableFolder() const {
  return inside(findDataFolder(), "velmaroth");
}

std::filesystem::path DesktopDevice::getAlbumFolder(const std::string& /*title*/) const {
  return inside(findPicturesFolder(), "Velmaroth");
}

void DesktopDevice::showMoreGames() {
  _notices.show("There are no other games to show here.\nHave fun with this one!");
}

void DesktopDevice::requestRating() {
  _notices.show("Thank you!\nThere is no shop here to give stars in.");
}

void DesktopDevice::composeEmail(const std::string& /*subject*/, const std::string& /*text*/,
                                 const std::filesystem::path& /*attachment*/) {
  _notices.show("Mail cannot be sent from here.");
}

void DesktopDevice::openAddress(const std::string& address) {
  logLine("opening %s", address);
  if (SDL_OpenURL(address.c_str()) != 0) _notices.show("No browser could be opened.");
}

void DesktopDevice::showAd(int /*kind*/, std::function<void(AdEvent)> listener) {
  if (listener) _adListeners.push_back(std::move(listener));
}

}  // namespace velmaroth::desktop
