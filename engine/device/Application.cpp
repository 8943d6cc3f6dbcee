#include "engine/device/Application.h"

#include "engine/device/Device.h"
#include "engine/files/FileUtils.h"

namespace velmaroth {
namespace {

Application* instance = nullptr;

}  // namespace

Application::Application() {
  instance = this;
}

Application::~Application() {
  if (instance == this) instance = nullptr;
}

Application* Application::getInstance() {
  return instance;
}

void Application::openURL(const std::string& address) {
  if (address.find("://") != std::string::npos) {
    Device::current().openAddress(address);
  } else if (const auto page = FileUtils::require(address)) {
    Device::current().openAddress("file://" + page->string());
  }
}

}  // namespace velmaroth
