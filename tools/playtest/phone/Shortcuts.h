#pragma once

#include <string>

#include "game/data/LevelTypes.h"

class Phone;

// Ways to set the stage without playing up to it. Each throws when the game does not get there.
namespace Shortcuts {

// Whether that scene is active and the loading screen has gone.
bool HasArrived(const std::string& scene);
void WaitForScene(Phone& phone, const std::string& scene);

// Starts the game, or starts it again, and waits for the main menu. The player is past the first play and has won at
// least the levels before `reachedLevel`, and has answered the seasonal offer.
void OpenMenu(Phone& phone, int reachedLevel = 2);
// Goes on from there, or from a new start, into a level, and waits for the loading screen to go.
void OpenLevel(Phone& phone, int level, GameType type = GameType::Main);

}  // namespace Shortcuts
