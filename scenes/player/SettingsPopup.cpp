/*
 * Puts the shared sound buttons and toggle rows into a popup, over one button that closes it and a
 * red one that quits. The panel is itself the SettingsControls that the shared builders fill, so
 * it holds their controllers.
 */
#include "game/playerdata/settings/SettingsPanelPopup.h"
#include "scenes/kit/Kit.h"
#include "scenes/player/PlayerScreens.h"
#include "scenes/player/SettingsPieces.h"

void BuildSettingsPopup(const Node& root) {
  const auto [body, panel] = kit::Popup<SettingsPanelPopup>(root, "Settings_Title", {.height = 1260, .width = 940});
  AddSoundButtons(body, *panel, 360, 250);
  AddToggleRows(body, *panel, 50, 780);
  kit::TextButton(body, "Settings_Continue", {0, -240}, Bind(panel, &SettingsPanelPopup::Close),
                  {.size = {600, 160}, .icon = "ui/icon_play"});
  kit::TextButton(body, "Settings_Quit", {0, -430}, Bind(panel, &SettingsPanelPopup::OnClick_Quit),
                  {.tone = kit::Tone::Red, .size = {600, 150}, .icon = "ui/icon_home"});
}
