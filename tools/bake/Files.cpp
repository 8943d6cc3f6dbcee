/*
 * Reads and writes whole files as bytes, turning failures into `Error`, and hashes text into a
 * short key.
 */
#include "tools/bake/Files.h"

#include <fstream>

#include "tools/bake/Error.h"

namespace bake {

std::string readFile(const Path& file) {
  std::error_code error;
  // Asking for the size first gives a failure that states its reason, such as a missing file.
  const auto size = std::filesystem::file_size(file, error);
  if (error) {
    throw Error("cannot read {}: {}", file.string(), error.message());
  }
  std::string content(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(content.data(), std::ssize(content))) {
    throw Error("cannot read {}", file.string());
  }
  return content;
}

void writeFile(const Path& file, std::string_view content) {
  std::ofstream stream(file, std::ios::binary);
  stream.write(content.data(), std::ssize(content));
  // Closing flushes what is still buffered, so a full disk shows in the test below.
  stream.close();
  if (!stream) {
    throw Error("cannot write {}", file.string());
  }
}

std::string digest(std::string_view content) {
  return fmt::format("{:016x}", std::hash<std::string_view>{}(content));
}

}  // namespace bake
