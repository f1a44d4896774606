/*
 * Creates a uniquely named folder in the system's temporary directory and deletes it, contents and
 * all, on destruction.
 */
#include "tools/playtest/phone/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

TempFolder::TempFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "tamrel-dumo-XXXXXX";
  // mkdtemp replaces the X's in place, so afterwards `pattern` holds the real name.
  if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports a failed removal there instead of throwing out of the
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
