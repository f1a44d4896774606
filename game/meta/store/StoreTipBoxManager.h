#pragma once

#include <vector>

#include "game/meta/tipbox/TipBoxUpgradeController.h"
#include "game/playerdata/remote/RemoteManager.h"

// Fills the store page's tip box rows, once the remote percentages are known.
class StoreTipBoxManager : public Component {
 public:
  static inline Ref<StoreTipBoxManager> Instance;

  void OnCreate() override { Instance = this; }
  void OnStart() override { PrepareTipBoxes(); }

  void PrepareTipBoxes() { StartRoutine(LoadTipBoxes()); }

  std::vector<Ref<TipBoxUpgradeController>> tipBoxUpgradeControllerList;

 private:
  Routine LoadTipBoxes() {
    co_await Until(RemoteManager::IsReady);
    TipBoxUpgradeController::PrepareRows(tipBoxUpgradeControllerList, false);
  }
};
