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
#include "game/services/FlagText.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/Reports.h"
#include "game/services/store/ProductJson.h"
#include "game/services/store/Receipt.h"
#include "game/services/store/VaskIAPButton.h"
#include "game/services/store/VaskIAPStoreListener.h"
#include "platform/AppStore.h"

namespace {

constexpr float kRestoreLimitSeconds = 15;

// What the analytics services are told of a sale; none for a receipt that cannot be read.
std::optional<PayloadAndroid> PayloadOf(const Product& purchase) {
  const auto receipt = Receipt::Parse(purchase.receipt);
  return receipt ? PayloadAndroid::Parse(receipt->Payload) : std::nullopt;
}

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
    for (const ConsumeData& line : lines) Grant(purchase, line);
  });
  Log::Info("Check consumable purchase");
}

void PurchaseManager::CheckNonConsumablePurchase(VaskIAPButton& button, const Product& purchase) {
  Log::Info("Check non consumable purchase");
  SetBlocked(false);
  Deliver(button, purchase, [&] { Check(purchase.definition.id); });
}

// A store may offer a purchase again until it hears of it, and it does so after any crash, and on each phone of the
// account.
void PurchaseManager::Deliver(VaskIAPButton& button, const Product& purchase, const std::function<void()>& grant) {
  if (IsDelivered(purchase)) {
    Log::Info("{} of {} was delivered before", purchase.transactionId, purchase.definition.id);
    // The sale too: an earlier version of the game reported it only after the delivery's save, and the analytics
    // services drop a sale that they have already.
    return DataManager::Instance->SaveOnce([&] {
      OweConfirmation(purchase);
      OweReport(purchase);
    });
  }
  // What the purchase tells the services goes out from the save too, as the goods' own reports do (Reports).
  DataManager::Instance->SaveOnce([&] {
    grant();
    button.onPurchaseComplete.Emit(button);
    MarkDelivered(purchase);
    Reports::PushTag("PurchasedUser", "true");
    if (PayloadOf(purchase)) AnalyticsManager::Instance->SetUserEverPurchased(true);
  });
}

bool PurchaseManager::IsDelivered(const Product& purchase) {
  const std::vector<std::string>& marks = DataManager::Record().deliveredPurchases;
  return !purchase.transactionId.empty() && std::ranges::find(marks, purchase.transactionId) != marks.end();
}

void PurchaseManager::MarkDelivered(const Product& purchase) {
  if (!purchase.transactionId.empty()) {
    std::vector<std::string>& marks = DataManager::Record().deliveredPurchases;
    marks.push_back(purchase.transactionId);
    const auto most = std::ptrdiff_t{UserFirebaseDatabase::kMostDeliveredMarks};
    if (std::ssize(marks) > most) marks.erase(marks.begin(), marks.end() - most);
  }
  OweReport(purchase);
  OweConfirmation(purchase);
}

void PurchaseManager::OweConfirmation(const Product& purchase) {
  AddOnce(DataManager::User().unconfirmedPurchases, ProductJson::Write(purchase));
}

void PurchaseManager::OweReport(const Product& purchase) {
  AddOnce(DataManager::User().unreportedSales, ProductJson::Write(purchase));
}

DataManager::Duty PurchaseManager::ReportSale(const std::string& text) {
  const auto purchase = ProductJson::Read(text);
  const auto payload = purchase ? PayloadOf(*purchase) : std::nullopt;
  if (!payload) {
    Log::Warning("PurchaseManager => Cannot read the receipt of {}", purchase ? purchase->definition.id : text);
    return DataManager::Duty::Done;  // telling it again would not make it readable
  }
  const bool isHeld = AnalyticsManager::Instance->IAPEvent(*purchase, payload->json, payload->signature);
  return isHeld ? DataManager::Duty::Done : DataManager::Duty::Failed;
}

DataManager::Duty PurchaseManager::ConfirmPurchase(const std::string& text) {
  const auto purchase = ProductJson::Read(text);
  if (!purchase) return DataManager::Duty::Done;  // the store offers it again, and the record knows it
  AppStore* store = VaskIAPStoreListener::Instance().StoreController();
  if (!store) return DataManager::Duty::Waits;
  return store->ConfirmPendingPurchase(*purchase) ? DataManager::Duty::Done : DataManager::Duty::Failed;
}

// A line that cannot be granted now never can be, so it is only logged.
void PurchaseManager::Grant(const Product& purchase, const ConsumeData& line) {
  if (line.Consume(ItemType::IAP, 0)) {
    Log::Info("Consumed {} {} for {}", line.quantity, EnumName(line.type), purchase.definition.id);
  } else {
    Log::Error("Cannot consume {} {} for {}", line.quantity, EnumName(line.type), purchase.definition.id);
  }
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
  record.levelRemoveAd = std::max(record.levelRemoveAd, level);
  DataManager::Instance->Save();
}

void PurchaseManager::HandleTipBox(int value) {
  UserFirebaseDatabase& record = DataManager::Record();
  AddOnce(record.iap, fmt::format("TIP_BOX_{}", value));
  AddOnce(record.ownedTipBox, value);
  DataManager::Instance->Save();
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

void PurchaseManager::OnStart() { StartRoutine(FinishEarlierRestore()); }

// An earlier version of the game marked a restore that it had not finished in the preferences, and its next start
// restored again, once the record to play with was in place and the store knew what is owned. The mark goes once the
// save holds the products.
Routine PurchaseManager::FinishEarlierRestore() {
  if (Prefs::GetInt(PlayerPrefKey::RESTORE_UNFINISHED) <= 0) co_return;
  co_await Until([] {
    return FirebaseDatabaseManager::Instance && FirebaseDatabaseManager::Instance->IsCompletedLoad &&
           VaskIAPStoreListener::Instance().initializationComplete;
  });
  Log::Info("Restore => Finishing the restore of an earlier version");
  RestoreOwned();
  if (!DataManager::Instance->IsBehind()) Prefs::Delete(PlayerPrefKey::RESTORE_UNFINISHED);
}

// The products reach the record in one save, and the cloud from there.
void PurchaseManager::RestoreOwned() {
  DataManager::Instance->SaveOnce([] {
    for (const char* id : IAP_KEYS) {
      if (Service<AppStore>().IsOwned(id)) Check(id);
    }
  });
}
