#pragma once

#include <string>
#include <string_view>

#include "game/playerdata/record/UserSave.h"

// The bytes of the save file: one MS-NRBF stream whose root is the UserSave.
namespace SaveFile {

std::string Write(const UserSave& save);
// Gives the record as it is stored: a text or a list that is null or left out comes back empty. Throws Nrbf::Error for
// any stream that is not a save.
UserSave Read(std::string_view bytes);

}  // namespace SaveFile
