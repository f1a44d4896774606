/*
 * Builds the popup that introduces a level, with its goal icons, a support picker and a play
 * button bound to the panel, which is also handed the icon controllers because they start without
 * any goal data.
 */
#include "game/level/popups/LevelPopupPanel.h"
#include "scenes/play/PlayPieces.h"
#include "scenes/play/PlayScreens.h"
#include "scenes/shop/ShopScreens.h"

void BuildLevelStartPopup(const Node& root) {
  const auto [body, panel] = play::LevelPopup<LevelPopupPanel>(root, {.height = 1260, .order = sorting::kPopup + 10});
  kit::Text(body, "Level_Goals", kit::kHeading, {0, 455});
  const Node goals = kit::Inset(body, {0, 275}, {740, 270});
  panel->levelTargetInfoControllerList = play::AddGoalIcons(kit::Row(goals, {}, 24), 150);
  BuildSupportPicker(body, {0, -110});
  kit::TextButton(body, "Level_Play", {0, -450}, Bind(panel, &LevelPopupPanel::OnClick_PlayButton),
                  {.size = {560, 170}, .icon = "ui/icon_play"});
}
