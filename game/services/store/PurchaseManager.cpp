#include "game/services/store/PurchaseManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/shell/CanvasPurchaseBlocker.h"
#include "game/meta/store/NonConsumableCheckerManager.h"
#include "game/meta/store/StorePackManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/FlagText.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/store/Receipt.h"
#include "game/services/store/VaskIAPButton.h"
#include "game/services/store/VaskIAPStoreListener.h"
#include "platform/AppStore.h"
#include "platform/PushNotifications.h"

namespace {

constexpr float kRetryAfterSeconds = 1;
constexpr float kRestoreLimitSeconds = 15;
// A store offers again only purchases that it has not heard of, which are never more than the last few.
constexpr std::ptrdiff_t kMostMarks = 50;

// Answers whether it was new.
template <class T>
bool AddOnce(std::vector<T>& list, const T& value) {
  const bool isNew = std::ranges::find(list, value) == list.end();
  if (isNew) list.push_back(value);
  return isNew;
}

}  // namespace

Ref<::StorePackManager> PurchaseManager::StorePackManager() {
  if (!storePackManager) storePackManager = Scenes::Find<::StorePackManager>();
  return storePackManager;
}

void PurchaseManager::SetBlocked(bool blocked) {
  if (const auto& blocker = CanvasPurchaseBlocker::Instance) blocked ? blocker->Open() : blocker->Close();
}

void PurchaseManager::PurchaseIsStarting(const VaskIAPButton& button) {
  Log::Info("PurchaseIsStarting, {}.", button.productId);
  SetBlocked(true);
}

void PurchaseManager::PurchaseFailed(const VaskIAPButton& button, PurchaseFailure reason) {
  Log::Info("{} purchase is failed beacuse {}.", button.productId, EnumName(reason));
  SetBlocked(false);
}

void PurchaseManager::CheckConsumablePurchase(VaskIAPButton& button, const Product& purchase) {
  SetBlocked(false);
  if (purchase.definition.type != ProductType::Consumable) return;
  const std::vector<ConsumeData>& lines = button.ThisConsumeDatas();
  if (lines.empty()) return Log::Warning("WARNING Cannot consume undefined ConsumableDatas for {}", button.productId);

  Deliver(button, purchase, [&] {
    consumePendingProducts_.push_back({purchase, lines});
    for (const ConsumeData& line : lines) Grant(purchase, line);
    DropGranted();
  });
  Log::Info("Check consumable purchase");
}

void PurchaseManager::CheckNonConsumablePurchase(VaskIAPButton& button, const Product& purchase) {
  Log::Info("Check non consumable purchase");
  SetBlocked(false);
  Deliver(button, purchase, [&] { Check(purchase.definition.id); });
}

// A store may offer a purchase again until it hears of it, and it does so after any crash.
void PurchaseManager::Deliver(VaskIAPButton& button, const Product& purchase, const std::function<void()>& grant) {
  bool saved = unconfirmed_.empty();
  if (IsDelivered(purchase)) {
    Log::Info("{} of {} was delivered before", purchase.transactionId, purchase.definition.id);
  } else {
    saved = DataManager::Instance->SaveOnce([&] {
      grant();
      button.onPurchaseComplete.Emit(button);
      MarkDelivered(purchase);
    });
  }
  unconfirmed_.push_back(purchase);
  if (saved) hasFailedToConfirm_ = !ConfirmDelivered();
}

bool PurchaseManager::IsDelivered(const Product& purchase) {
  const std::vector<std::string>& marks = DataManager::Record().deliveredPurchases;
  return !purchase.transactionId.empty() && std::ranges::find(marks, purchase.transactionId) != marks.end();
}

void PurchaseManager::MarkDelivered(const Product& purchase) {
  if (purchase.transactionId.empty()) return;
  std::vector<std::string>& marks = DataManager::Record().deliveredPurchases;
  marks.push_back(purchase.transactionId);
  if (std::ssize(marks) > kMostMarks) marks.erase(marks.begin(), marks.end() - kMostMarks);
  FirebaseDatabaseManager::Instance->UpdateDeliveredPurchases();
}

bool PurchaseManager::Report(const Product& purchase) {
  const auto receipt = Receipt::Parse(purchase.receipt);
  const auto payload = receipt ? PayloadAndroid::Parse(receipt->Payload) : std::nullopt;
  Service<PushNotifications>().SendTag("PurchasedUser", "true");
  if (payload) return AnalyticsManager::Instance->IAPEvent(purchase, payload->json, payload->signature);
  Log::Warning("PurchaseManager => Cannot read the receipt of {}", purchase.definition.id);
  return true;  // telling it again would not make it readable
}

bool PurchaseManager::ConfirmDelivered() {
  std::erase_if(unconfirmed_, [](const Product& purchase) {
    return Report(purchase) && Service<AppStore>().ConfirmPendingPurchase(purchase);
  });
  return unconfirmed_.empty();
}

// The save and the preferences, where a cloud write that was refused leaves its mark. DataManager and the end of each
// frame try them again.
bool PurchaseManager::IsOnDisk() { return !DataManager::Instance->IsBehind() && Prefs::IsWritten(); }

void PurchaseManager::OnLateFrame() {
  if (consumePendingProducts_.empty() && unconfirmed_.empty()) return;
  const bool isDue = (checkTime_ += Time::RealDelta()) > kRetryAfterSeconds;
  if (isDue) {
    checkTime_ = 0;
    TryToConsumePendingProducts();
  }
  // As soon as the record is on disk; a report or a confirmation that failed, once a second.
  if (!unconfirmed_.empty() && IsOnDisk() && (isDue || !hasFailedToConfirm_)) {
    hasFailedToConfirm_ = !ConfirmDelivered();
  }
}

void PurchaseManager::TryToConsumePendingProducts() {
  for (const auto& [purchase, lines] : std::vector(consumePendingProducts_)) {
    for (const ConsumeData& line : lines) {
      if (Grant(purchase, line)) continue;
      Log::Warning("WARNING Cannot consume {} {} for {} yet. Will try again.", line.quantity, EnumName(line.type),
                   purchase.definition.id);
    }
  }
  DropGranted();
}

bool PurchaseManager::Grant(const Product& purchase, const ConsumeData& line) {
  if (!line.Consume(ItemType::IAP, 0)) return false;
  Log::Info("Consumed {} {} for {}", line.quantity, EnumName(line.type), purchase.definition.id);
  HandleConsumePendingProduct(purchase, line);
  return true;
}

void PurchaseManager::HandleConsumePendingProduct(const Product& purchase, const ConsumeData& line) {
  for (auto& [pending, lines] : consumePendingProducts_) {
    const auto found = std::ranges::find(lines, line);
    if (pending.transactionId != purchase.transactionId || found == lines.end()) continue;
    lines.erase(found);
    return;
  }
  Log::Info("Could not find {} iap product in the comsumePendingProducts list.", purchase.definition.id);
}

void PurchaseManager::DropGranted() {
  std::erase_if(consumePendingProducts_, [](const PendingProduct& pending) { return pending.lines.empty(); });
}

void PurchaseManager::Check(const std::string& definitionID) {
  if (definitionID == "REMOVE_ADS_LITE") HandleRemoveAds(false);
  if (definitionID == "REMOVE_ADS_ALL") HandleRemoveAds(true);
  for (const int box : {1, 2, 3}) {
    if (definitionID == fmt::format("TIP_BOX_{}", box)) HandleTipBox(box);
  }
  if (NonConsumableCheckerManager::Instance) NonConsumableCheckerManager::Instance->PrepareNonConsumables();
}

void PurchaseManager::HandleRemoveAds(bool allAds) {
  UserFirebaseDatabase& record = DataManager::Record();
  const int level = allAds ? 2 : 1;
  if (AddOnce<std::string>(record.iap, allAds ? "REMOVE_ADS_ALL" : "REMOVE_ADS_LITE")) {
    VaskEventManager::TriggerEvent(events::kPrepareAdRemovePurchaseComplete, level);
  }
  FirebaseDatabaseManager::Instance->UpdateUserIAP();
  record.levelRemoveAd = std::max(record.levelRemoveAd, level);
  DataManager::Instance->Save();
  FirebaseDatabaseManager::Instance->UpdateUserAdLevel();
}

void PurchaseManager::HandleTipBox(int value) {
  UserFirebaseDatabase& record = DataManager::Record();
  AddOnce(record.iap, fmt::format("TIP_BOX_{}", value));
  AddOnce(record.ownedTipBox, value);
  FirebaseDatabaseManager::Instance->UpdateUserIAP();
  DataManager::Instance->Save();
  FirebaseDatabaseManager::Instance->UpdateDataUserTipBox(record.ownedTipBox);
}

void PurchaseManager::RestoreIsStarting() {
  Log::Info("RestoreIsStarting.");
  SetBlocked(true);
  restoreTimeOut_.Stop();
  restoreTimeOut_ = StartRoutine(GiveUpOnRestore());
}

// A store that never answers must not block the game. A late answer is still taken.
Routine PurchaseManager::GiveUpOnRestore() {
  co_await RealSeconds(kRestoreLimitSeconds);
  Log::Error("TIMEOUT => Restore");
  SetBlocked(false);
}

void PurchaseManager::RestoreFinished(bool success) {
  Log::Info("RestoreFinished. Result: {}", FlagText(success));
  restoreTimeOut_.Stop();
  SetBlocked(false);
  RestoreOwned();
}

// The products go to the phone and to the cloud in two writes. Until both have gone through, the next start restores
// them again, so a kill between the two loses none of them.
void PurchaseManager::RestoreOwned() {
  const bool isOwned = std::ranges::any_of(IAP_KEYS, [](const char* id) { return Service<AppStore>().IsOwned(id); });
  if (!isOwned) return;
  Prefs::SetInt(PlayerPrefKey::RESTORE_UNFINISHED, 1);
  Prefs::Flush();
  const bool isSaved = DataManager::Instance->SaveOnce([this] {
    for (const char* id : IAP_KEYS) {
      if (Service<AppStore>().IsOwned(id)) Check(id);
    }
  });
  if (!isSaved) return;
  Prefs::Delete(PlayerPrefKey::RESTORE_UNFINISHED);
  Prefs::Flush();
}

void PurchaseManager::OnStart() { StartRoutine(FinishRestore()); }

// Once the record to play with is in place and the store knows what is owned.
Routine PurchaseManager::FinishRestore() {
  if (Prefs::GetInt(PlayerPrefKey::RESTORE_UNFINISHED) <= 0) co_return;
  co_await Until([] {
    return FirebaseDatabaseManager::Instance && FirebaseDatabaseManager::Instance->IsCompletedLoad &&
           VaskIAPStoreListener::Instance().initializationComplete;
  });
  Log::Info("Restore => Finishing the restore of the last run");
  RestoreOwned();
}
