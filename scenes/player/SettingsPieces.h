#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "game/playerdata/settings/SettingsControls.h"

// What the settings page and the settings popup are both made of.

// Music, sounds and vibration side by side with their captions, about 260 high.
void AddSoundButtons(const Node& parent, SettingsControls& screen, float y, float spacing);
// A line of the settings, 140 high: an icon and a name on the left, and `controlWidth` left free on the right.
Node SettingsRow(const Node& parent, Sprite icon, const std::string& key, float y, float width, float controlWidth);
// The rows of the personalised ads and of energy save, one above the other around `y`.
void AddToggleRows(const Node& parent, SettingsControls& screen, float y, float width);

inline constexpr float kSettingsRowPitch = 156;
