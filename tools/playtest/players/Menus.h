#pragma once

#include <string>

#include "tools/playtest/players/LevelName.h"

class Phone;

// Finds the way through the game's screens by touches alone. Each function answers whether it got there.
namespace Menus {

// From anywhere, to the map with nothing over it. On the way it leaves a level, collects what is due and declines
// everything else.
bool GoToMap(Phone& phone);
// Closes whatever covers the level that is being played. Fails when that level is over.
bool GoToBoard(Phone& phone);
// From anywhere, presses the level's button on its map.
bool PressLevel(Phone& phone, LevelName level);
// From the popup that this opens, into the level.
bool StartLevel(Phone& phone);

// The scene, the buttons within reach and the board, for the report of a player who is lost.
std::string Describe();

}  // namespace Menus
