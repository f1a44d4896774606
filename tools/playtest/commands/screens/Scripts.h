#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/playtest/commands/screens/Tour.h"

// One walk through a corner of the game. Each gets a new phone, so the scripts can run side by side.
struct Script {
  std::string name;
  std::function<void(Tour&)> walk;
};
using Scripts = std::vector<Script>;

Scripts LoadingScripts();
Scripts MenuScripts();
Scripts ShopScripts();
Scripts BoardScripts();
Scripts LevelScripts();
Scripts TutorialScripts();
