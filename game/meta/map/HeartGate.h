#pragma once

// Every way into a level comes through here, and a level starts only while the player has a heart. Without one the
// player is led to the map instead, where the heart popup opens: at once when the map is there, else as soon as the
// player is back on it.
namespace HeartGate {

// Answers whether a level may be played, and opens the heart popup, or asks for it, when it may not. The buttons that
// only choose a level ask this before they open its popup.
bool LetsIn();
// Starts the chosen level from the scene that is active: behind the loading screen from the intro or the main menu, at
// once as a new try in the game scene. Answers whether it started; otherwise the player is on the way to the map, and
// no level is in play any more.
bool StartLevel();
// The map calls this once it stands.
void OpenPopupAskedFor();

}  // namespace HeartGate
