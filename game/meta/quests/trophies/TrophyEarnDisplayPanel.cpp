/*
 * Shows the queued trophy tiers one at a time. The front entry is read, not removed, when it is
 * shown; dismissing it removes it, saves, closes the panel and looks for the next. The queue lives
 * in the player's data, so what was not dismissed can be shown later.
 */
#include "game/meta/quests/trophies/TrophyEarnDisplayPanel.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/playerdata/text/LocalizedArguments.h"
#include "game/services/ads/AdManager.h"

namespace {

std::vector<int>& Queue() { return DataManager::User().waitingToShowTrophiesIndexList; }
// At least 1, so the extra coins after an ad are never negative.
int AdMultiplier() { return std::max(1, RemoteManager::Instance->AdRewardData.questComplete); }

}  // namespace

void TrophyEarnDisplayPanel::OnEnable() {
  VaskEventManager::StartListening(events::kCheckTrophyEarns, this, &TrophyEarnDisplayPanel::CheckTrophyShow);
}

void TrophyEarnDisplayPanel::OnDisable() {
  VaskEventManager::StopListening(events::kCheckTrophyEarns, this, &TrophyEarnDisplayPanel::CheckTrophyShow);
}

Routine TrophyEarnDisplayPanel::ShowFirst() {
  co_await NextFrame();
  // Loading also drops queue entries without an earned tier, which keeps the index and the tier
  // below in range.
  co_await Until(QuestManager::IsReady);
  CheckTrophyShow();
}

void TrophyEarnDisplayPanel::CheckTrophyShow() {
  if (Queue().empty()) return;
  const Quest& trophy = *QuestManager::Instance->CurrentAchievements.at(Queue().front());
  // The trophy's later tiers wait further back in the queue.
  const int tier = trophy.TiersReached() - static_cast<int>(std::ranges::count(Queue(), Queue().front()));
  // States count from one, tiers from zero. With three tiers reached and two entries queued, tier
  // is 3 - 2 = 1, the second, and its state is 2.
  const auto state = static_cast<TrophyStateType>(tier + 1);
  shownCoins_ = trophy.CoinsOfTier(tier);

  trophyNameText->SetKey(trophy.localizedString);
  goalText->SetKey(trophy.GoalKey(), LocalizedArguments{.count = trophy.neededValues[tier]});
  trophyStateText->SetText(fmt::format("#{}", EnumCount<TrophyStateType>() - Index(state)));
  trophyImage->sprite = SpriteManager::Instance->GetTrophySprite(state, trophy.trophyShapeType);
  emblemImage->sprite = trophy.GetIcon();
  rewardAmountText->SetNumber(shownCoins_);
  watchAdText->SetKey(watchAdDataString, LocalizedArguments{.count = AdMultiplier()});
  Open();
}

void TrophyEarnDisplayPanel::OnClick_Collect() { Dismiss({}); }

void TrophyEarnDisplayPanel::OnClick_CollectWithAd() {
  // The count of dismissals is bound now, at the click, and compared when the ad answers.
  Ads::AdManager::Instance->RewardedAd->Show(AdRewardType::QuestX,
                                             Bind(this, &TrophyEarnDisplayPanel::AdRewarded, dismissed_),
                                             Bind(this, &TrophyEarnDisplayPanel::AdFailed));
}

void TrophyEarnDisplayPanel::AdRewarded(int dismissedBefore) {
  QuestManager::CountNow(QuestType::AdWatch);
  // The base coins are already paid: a multiplier of 3 on 50 coins adds 100. If the tier was
  // dismissed meanwhile, the ad counts but adds nothing.
  if (dismissedBefore == dismissed_) Dismiss((AdMultiplier() - 1) * shownCoins_);
}

void TrophyEarnDisplayPanel::AdFailed() { Log::Info("Trophy => Ad Failed!"); }

void TrophyEarnDisplayPanel::Dismiss(std::optional<int> extraCoins) {
  if (Queue().empty()) return;
  // The entry leaves the queue ahead of the payment, so that no save holds both.
  Queue().erase(Queue().begin());
  ++dismissed_;
  if (extraCoins) Wallet::AddCoin(*extraCoins, ItemType::Trophy);
  DataManager::Instance->Save();
  Close();
  // This must follow Close(), which would otherwise shut the panel just opened for the next entry.
  CheckTrophyShow();
}
