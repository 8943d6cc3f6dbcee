// While one of these lives, a write fails after a file's first few bytes, as on a disk that runs full.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace velmaroth {

class FullDisk final {
 public:
  FullDisk() {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_former);
    const rlimit tight{kRoomInBytes, _former.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_former); }

 private:
  static constexpr rlim_t kRoomInBytes = 100;

  rlimit _former{};
};

}  // namespace velmaroth
