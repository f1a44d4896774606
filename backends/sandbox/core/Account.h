#pragma once

#include <string>

#include "engine/render/Sprite.h"

// What the services know an account by. It all follows from the name, so it is the same on every phone.
namespace Account {

std::string CloudUserId(const std::string& account);
std::string SocialId(const std::string& account);
Sprite Picture(const std::string& account);

}  // namespace Account
