#pragma once

#include <vector>

#include "game/foundation/panels/PanelPopupController.h"

class HelperBuyController;

// Sells supports to a player who has tapped an empty slot of the picker. In a level it brings the coin header along.
class SupportStorePanel : public PanelPopupController {
 public:
  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::SupportStore; }
  void Open() override;
  void Close() override;

  std::vector<Ref<HelperBuyController>> list;
};
