/*
 * Pays the reward only while the stored progress is not yet kRewardCollected, so a second tap on
 * the button just closes the panel.
 */
#include "game/meta/event/EventFinishPanel.h"

#include "game/meta/event/GameEventManager.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/save/DataManager.h"

void EventFinishPanel::OnClick_Collect() {
  int& progress = DataManager::User().valentinesEventBeatLevels;
  if (progress != GameEventManager::kRewardCollected) {
    progress = GameEventManager::kRewardCollected;
    Wallet::AddCoin(kRewardCoins, ItemType::EventValentines);  // saves the two together
  }
  Close();
}
