#pragma once

#include <csignal>

#include <sys/resource.h>

// While it lives, no file that this process writes grows past `room` bytes, as on a disk that is full: a write that
// would is cut short there, or fails where it cannot write anything. Empty files and folders can still be made.
class FullDisk {
 public:
  explicit FullDisk(rlim_t room = 0) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit full{room, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, signal_);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit before_{};
  void (*signal_)(int);
};
