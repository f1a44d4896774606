#pragma once

// A level starts only while the player has a heart, and every way into one asks here first. Without a heart the heart
// popup opens instead, on the map: at once when the map is there, else as soon as the player is back on it.
namespace HeartGate {

// Answers whether the level may start. Outside the main menu, a caller that is refused leads the player to the map.
bool LetsIn();
// The map calls this once it stands.
void OpenPopupAskedFor();

}  // namespace HeartGate
