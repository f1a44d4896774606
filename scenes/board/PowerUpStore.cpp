/*
 * Builds the popup that sells the three helpers, one row for each in a column; the row height
 * given to the panel includes the gap, so rows can be counted off evenly.
 */
#include "game/board/powerups/PowerUpStorePanel.h"
#include "scenes/board/BoardPieces.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/ShopScreens.h"

void board::BuildPowerUpStore(const Node& root) {
  constexpr float kGap = 20;
  const auto [body, panel] = kit::Popup<PowerUpStorePanel>(root, "Board_Store_Title", {.width = 920});
  panel->frame = body;
  panel->emptyHeight = 200;
  panel->rowHeight = kHelperRowSize.y + kGap;
  const Node rows = kit::Column(body, {0, -20}, kGap);
  for (const ConsumeType kind : {ConsumeType::powerup_mouth, ConsumeType::powerup_pan, ConsumeType::powerup_hat}) {
    panel->buttons.push_back(BuildHelperRow(rows, kind));
  }
}
