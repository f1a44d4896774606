#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

FolderLock::FolderLock(const std::filesystem::path& folder) {
  if (folder.empty()) return;
  std::filesystem::create_directories(folder);
  // Not inherited by the programs that this one starts, which would otherwise hold the folder after it ends.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) throw std::system_error(errno, std::generic_category(), folder.string());
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  close(std::exchange(descriptor_, -1));
  if (error == EWOULDBLOCK) throw FolderInUse("another game is using the data folder " + folder.string());
  // Some network file systems keep no locks. There nothing keeps another game off, and this one plays unguarded.
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}
