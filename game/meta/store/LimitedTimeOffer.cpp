#include "game/meta/store/LimitedTimeOffer.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"

namespace {

constexpr float kSecondsBeforeLoad = 3;
// The buyer of a record that no account has had yet, which no cloud user id can be.
constexpr char kNobody[] = "/";

bool HasItsPayouts(const LimitedTimeIAPOffer& offer) {
  using enum ConsumeType;
  if (offer.GetOfferType() != OfferType::Valentine) return !offer.payouts.empty();
  return offer.QuantityOf(heart_h) > 0 && offer.QuantityOf(coin) > 0 && offer.QuantityOf(powerup_mouth) > 0;
}

// The record holds it on every phone of the account, and the preference follows the record.
bool IsBought(const LimitedTimeIAPOffer& offer) {
  const bool isInRecord = DataManager::Instance && DataManager::Instance->IsCompleted &&
                          std::ranges::count(DataManager::Record().boughtOffers, offer.iapId) > 0;
  return isInRecord || Prefs::GetInt(PlayerPrefKey::OFFER_VALENTINE_BUY) > 0;
}

void AddValentineOffers() {
  std::vector<std::string>& bought = DataManager::Record().boughtOffers;
  for (const LimitedTimeIAPOffer& offer : RemoteManager::Instance->LimitedTimeIapOffers) {
    if (offer.GetOfferType() == OfferType::Valentine && std::ranges::count(bought, offer.iapId) == 0) {
      bought.push_back(offer.iapId);
    }
  }
}

bool CanShowPopup() {
  return PanelManager::Instance && PanelManager::Instance->ReachPopupPanel(PanelPopupType::ValentinesOffer) &&
         !SceneTransitionManager::Instance->IsTransitioning();
}

}  // namespace

void LimitedTimeOffer::OnStart() {
  StartRoutine(TakeOverEarlierPurchase());
  StartRoutine(FollowTheRecord());
  After(kSecondsBeforeLoad, [this] { Load(); });
}

// The preference is set from the record at every start, as soon as the record to play with is in place.
Routine LimitedTimeOffer::FollowTheRecord() {
  co_await Until(
      [] { return FirebaseDatabaseManager::Instance && FirebaseDatabaseManager::Instance->IsCompletedLoad; });
  for (const LimitedTimeIAPOffer& offer : RemoteManager::Instance->LimitedTimeIapOffers) {
    if (offer.GetOfferType() == OfferType::Valentine && IsBought(offer)) {
      Prefs::SetInt(PlayerPrefKey::OFFER_VALENTINE_BUY, 1);
    }
  }
}

// Earlier versions of the game kept the bought offer in the preference alone, so the account's other phones sold it
// again. At the first start that keeps it in the record, what the preference says is bound to the record in play then
// (OFFER_VALENTINE_BUYER), and goes into it, and so to the cloud, once the offers are known and that record is in play;
// at a later start if another account's record took its place meanwhile. Only once, for from then on the preference
// follows whichever record is in play.
Routine LimitedTimeOffer::TakeOverEarlierPurchase() {
  if (!Prefs::Has(PlayerPrefKey::OFFER_VALENTINE_BUYER)) {
    const bool isBought = Prefs::GetInt(PlayerPrefKey::OFFER_VALENTINE_BUY) > 0;
    const UserSave& inPlay = DataManager::User();
    Prefs::SetText(PlayerPrefKey::OFFER_VALENTINE_BUYER, !isBought ? "" : inPlay.HasUserID() ? inPlay.UserID : kNobody);
  }
  const std::string buyer = Prefs::GetText(PlayerPrefKey::OFFER_VALENTINE_BUYER);
  if (buyer.empty()) co_return;
  co_await Until([&] { return RemoteManager::IsReady() && (buyer == kNobody || DataManager::User().UserID == buyer); });
  DataManager::Instance->SaveOnce(AddValentineOffers);
  if (!DataManager::Instance->IsBehind()) Prefs::SetText(PlayerPrefKey::OFFER_VALENTINE_BUYER, "");
}

void LimitedTimeOffer::Load() {
  offers.clear();
  for (LimitedTimeIAPOffer offer : RemoteManager::Instance->LimitedTimeIapOffers) {
    if (!offer.Load()) {
      Log::Warning("LimitedTimeOffer => Skipped {}: \"{}\" to \"{}\" are not dates", offer.iapId, offer.start,
                   offer.end);
    } else if (!HasItsPayouts(offer)) {
      Log::Warning("LimitedTimeOffer => Skipped {}: payouts are missing", offer.iapId);
    } else {
      offers.push_back(std::move(offer));
    }
  }
  std::ranges::stable_partition(offers, &MyTimer::IsActive, &LimitedTimeIAPOffer::Timer);
  isLoaded_ = true;
  if (IsValentineDue()) StartRoutine(OpenPopup());
}

std::optional<LimitedTimeIAPOffer> LimitedTimeOffer::GetOffer(OfferType type) const {
  const auto offer = std::ranges::find(offers, type, &LimitedTimeIAPOffer::GetOfferType);
  return offer == offers.end() ? std::nullopt : std::optional(*offer);
}

bool LimitedTimeOffer::IsValentineDue() const {
  const auto offer = GetOffer(OfferType::Valentine);
  return offer && offer->Timer.IsActive() && !IsBought(*offer);
}

Routine LimitedTimeOffer::OpenPopup() {
  co_await Until(CanShowPopup);
  if (IsValentineDue()) PanelManager::Instance->OpenPopup(PanelPopupType::ValentinesOffer);
}
