/*
 * Shows what a won level's score is worth in coins and pays it out, plain or multiplied after an
 * ad. ShowTip fills the labels on opening and again when a tip box is bought while the popup is
 * enabled. Both ways of collecting end in Collect, which pays the wallet, closes the popup and
 * starts the return to the main menu. The tip is worked out afresh from score and percentage on
 * each use, and not kept in the panel.
 */
#include "game/meta/tipbox/TipBoxPanel.h"

#include "engine/core/EnumNames.h"
#include "engine/ui/Label.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/level/score/ScoreManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/tipbox/TipBoxBoosterDisplay.h"
#include "game/meta/tipbox/TipBoxManager.h"
#include "game/playerdata/SaturatedSum.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/text/LocalizedArguments.h"
#include "game/services/ads/AdManager.h"

namespace {

int AdMultiplier() { return RemoteManager::Instance->AdRewardData.endgameTip; }
// The product is made in 64 bits, since a large tip times the multiplier may not fit an int.
int Times(int amount, int multiplier) { return SaturatedSum(0, int64_t{amount} * multiplier); }
int Tip() { return TipBoxManager::Instance->ConvertToCoin(ScoreManager::Instance->GetScore()); }

}  // namespace

// A box bought from this popup already counts for this tip.
void TipBoxPanel::OnEnable() {
  VaskEventManager::StartListening(events::kTipBoxPurchaseComplete, this, &TipBoxPanel::ShowTip);
}

void TipBoxPanel::OnDisable() {
  VaskEventManager::StopListening(events::kTipBoxPurchaseComplete, this, &TipBoxPanel::ShowTip);
}

void TipBoxPanel::Open() {
  // The labels are filled before the base class opens the popup, so that it does not appear with
  // old figures.
  ShowTip();
  PanelPopupController::Open();
}

void TipBoxPanel::ShowTip() {
  const TipBoxManager& tips = *TipBoxManager::Instance;
  SetText({.count = ScoreManager::Instance->GetScore(), .percentage = tips.GetTotalPercentage()});
  const int coins = Tip();
  collectAmountText->SetNumber(coins);
  collectWithAdAmountText->SetNumber(Times(coins, AdMultiplier()));
  adMultiplierText->SetText(fmt::format("x{}", AdMultiplier()));

  // A stored box of a kind that does not exist adds nothing, and must not keep the player from the tip.
  const auto free = tips.GetFree();
  // GetPercent throws on a kind outside its table, so the kind is checked before Populate asks for
  // it. The note covers the first running box, though the total above counts all of them.
  const bool isShown = free && Index(free->Type) < EnumCount<TipBoxType>();
  boosterDisplay->Object()->SetActive(isShown);
  if (isShown) boosterDisplay->Populate(tips.GetPercent(free->Type), free->Timer);
}

void TipBoxPanel::SetText(const LocalizedArguments& arguments) {
  descriptionText->SetKey(descriptionString, arguments);
}

void TipBoxPanel::Collect(int multiplier, ItemType source) {
  // An ad's reward can arrive after the plain tip was taken.
  if (!IsOpen()) return;
  TipBoxManager& tips = *TipBoxManager::Instance;
  // Recomputed, so a box bought or ended since the labels were filled counts as it stands now. The
  // multiplier applies to the rounded coins: 250 points at 21% make 52, and times 3 that is 156,
  // not the 157 that 63% would give. It is stored before the transition because the main menu
  // flies this amount to the counter.
  tips.gainedCoinRecent = Times(Tip(), multiplier);
  Wallet::AddCoin(tips.gainedCoinRecent, source, Times(tips.GetTotalPercentage(), multiplier));
  Close();
  SceneTransitionManager::Instance->Transition(TransitionStates::GameToMain);
}

void TipBoxPanel::OnClick_CollectWithAd() {
  // Nothing is paid here. The popup stays open during the ad, and the reward callback does the
  // collecting.
  Ads::AdManager::Instance->RewardedAd->Show(AdRewardType::TipX, Bind(this, &TipBoxPanel::AdRewarded),
                                             Bind(this, &TipBoxPanel::AdFailed));
}

void TipBoxPanel::AdRewarded() {
  // Counted ahead of Collect, so a watched ad helps the quest even if the tip has already been
  // taken.
  QuestManager::CountNow(QuestType::AdWatch);
  Collect(AdMultiplier(), ItemType::TipBoxX);
}

// The popup is left open, so the player can still take the plain tip or try the ad again.
void TipBoxPanel::AdFailed() { Log::Info("Tip Box => Ad Failed!"); }

void TipBoxPanel::OnClick_UpgradeTipBox() { PanelManager::Instance->OpenPopup(PanelPopupType::TipBoxUpgrade); }
