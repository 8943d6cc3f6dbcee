#include "engine/device/Application.h"

#include <cctype>

#include "engine/device/Device.h"
#include "engine/files/FileUtils.h"

namespace velmaroth {
namespace {

Application* instance = nullptr;

std::string addressOf(const std::filesystem::path& file) {
  constexpr std::string_view kPlainMarks = "/-._~";
  std::string address = "file://";
  for (const unsigned char byte : absolute(file).string()) {
    const bool plain = std::isalnum(byte) || kPlainMarks.find(static_cast<char>(byte)) != std::string_view::npos;
    // A space becomes `%20`; slashes stay, so the path keeps its shape.
    address += plain ? std::string(1, static_cast<char>(byte)) : format("%%%02X", byte);
  }
  return address;
}

}  // namespace

Application::Application() {
  instance = this;
}

Application::~Application() {
  // Another application may have registered since, and its pointer must stay.
  if (instance == this) instance = nullptr;
}

Application* Application::getInstance() {
  return instance;
}

void Application::openURL(const std::string& address) {
  if (address.find("://") != std::string::npos) {
    Device::current().openAddress(address);
  } else if (const auto page = FileUtils::require(address)) {
    Device::current().openAddress(addressOf(*page));
  }
}

}  // namespace velmaroth
