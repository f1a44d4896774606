#pragma once

#include <filesystem>
#include <stdexcept>

// Another game holds the folder.
class FolderInUse : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Keeps every other game off a data folder for as long as this object lives, so that two games never write one save.
// The lock is the kernel's, on the folder itself: it writes nothing there, works on a full or read-only disk, and goes
// with this object or with the process, however that ends.
class FolderLock {
 public:
  // Makes the folder if it is missing. Throws FolderInUse when another game holds it, and std::system_error when it
  // cannot be made or opened. An empty path holds nothing: a run that only reads content has no data folder.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_ = -1;
};
