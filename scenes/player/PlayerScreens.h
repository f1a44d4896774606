#pragma once

#include "engine/scene/SceneObject.h"

// The managers of the player's record, each on an object of its own. They come right after the event bus.
void BuildPlayerDataManagers(const Node& root);

// Widgets for a header, under a canvas. Each is about 400 by 130 and placed by its centre.
Node BuildHeartWidget(const Node& parent, Vec2 position);
// With `onPlus` it carries a plus button, as a way to the store.
Node BuildCoinCounter(const Node& parent, Vec2 position, Callback<> onPlus = {});

// Fills the main menu's settings page, an object of the design's size. It draws no backdrop, and leaves the top 250
// and the bottom 260 to the header and the page bar.
void BuildSettingsPage(const Node& page);

// These go under a scene's root.
void BuildHeartPopup(const Node& root);
// The game scene's popup. Its quit button asks for the LevelLeaveConfirmation popup.
void BuildSettingsPopup(const Node& root);
// Neither builds anything outside a developer's run.
void BuildMenuDeveloperPanel(const Node& root);
void BuildLevelDeveloperPanel(const Node& root);
