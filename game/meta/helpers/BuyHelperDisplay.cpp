/*
 * Holds one pending purchase. Prepare stores it and fills the popup, and OnClick_Buy carries out
 * whatever was stored last. Prepare has to come first, because the initial type, coin, is no
 * helper and HelperKind::Of throws for it.
 */
#include "game/meta/helpers/BuyHelperDisplay.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/meta/helpers/HelperKind.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/goods/Wallet.h"

void BuyHelperDisplay::Prepare(ConsumeType consumeType, int coinPrice, int coinQuantity,
                               const std::string& helperName) {
  helperImage->sprite = HelperKind::Of(consumeType).Picture();
  consumeType_ = consumeType;
  coinPrice_ = coinPrice;
  coinQuantity_ = coinQuantity;
  priceText->SetNumber(coinPrice);
  amountText->SetText(fmt::format("x{}", coinQuantity));
  UpdateNameText(helperName);
}

void BuyHelperDisplay::UpdateNameText(const std::string& helperName) {
  helperNameText->SetKey(helperName);
  const auto entry = std::ranges::find(helperNameColors, consumeType_, &HelperColors::consumeType);
  // A helper without an entry gets a fully transparent colour, so its name does not show.
  helperNameText->color = entry == helperNameColors.end() ? Color{0, 0, 0, 0} : entry->color;
}

void BuyHelperDisplay::OnClick_Buy() {
  const HelperKind& kind = HelperKind::Of(consumeType_);
  // The balance may have changed since the popup opened.
  if (Wallet::Coin() >= coinPrice_) {
    ConsumeData(consumeType_, coinQuantity_).Consume(ItemType::Coin);
    Wallet::SubtractCoin(coinPrice_, kind.spendSource);
    // Sent after the goods are granted, because the store rows answer it by reading the owned
    // amount again.
    VaskEventManager::TriggerEvent(events::kHelperAmountText);
    QuestManager::CountNow(QuestType::Purchase);
  } else {
    PanelManager::Instance->OpenPopup(PanelPopupType::InGameStore);
  }
  // Closes on both paths, so a player sent to the coin store has to start the purchase again.
  PanelManager::Instance->ClosePopup(PanelPopupType::HelperBuyPopup);
}
