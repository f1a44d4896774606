#pragma once

#include <vector>

#include "game/data/BoardTypes.h"
#include "game/data/GoodsTypes.h"
#include "game/foundation/panels/PanelPopupController.h"

class HelperBuyController;

// Sells the unlocked power-ups in the middle of a level, under the coin header.
class PowerUpStorePanel : public PanelPopupController {
 public:
  // The store's rows.
  std::vector<Ref<HelperBuyController>> buttons;
  // Grows by a row's height for each row on show.
  Node frame;
  float emptyHeight = 0, rowHeight = 0;

  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::PowerUpStore; }
  void Open() override;
  void Close() override;

  static PowerUpType Convert(ConsumeType type);
};
