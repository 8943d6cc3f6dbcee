// A new temporary folder that is removed with all it holds.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace velmaroth {

// Makes a uniquely named folder on construction and deletes the tree on destruction, so copying is
// disabled: two owners would delete one path.
class ScratchFolder final {
 public:
  ScratchFolder() {
    std::string name = std::filesystem::temp_directory_path() / "velmaroth-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    _path = name;
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }

  const std::filesystem::path& getPath() const { return _path; }

 private:
  std::filesystem::path _path;
};

}  // namespace velmaroth
