#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/playerdata/goods/ConsumeData.h"
#include "game/playerdata/save/DataManager.h"
#include "platform/Product.h"

class StorePackManager;
class VaskIAPButton;

// Turns a paid purchase into goods, and blocks the screen while the store is busy. A purchase's goods, what the screen
// counts for it, the mark of its transaction and what the phone owes for it (the store's confirmation, the sale's
// report and every other report that the purchase makes) reach the record in one save; only once that save has gone
// through are the store and the services told, each on its own (DataManager::DoWhatIsOwed), and nothing else tells the
// store. So a kill or a failed write at any step loses nothing that was paid for and pays or tells nothing twice: a
// purchase that the store offers again and that the record knows is only confirmed.
class PurchaseManager : public Component {
 public:
  static inline Ref<PurchaseManager> Instance;
  // The one-time products.
  static constexpr std::array IAP_KEYS{"REMOVE_ADS_LITE", "REMOVE_ADS_ALL", "TIP_BOX_1", "TIP_BOX_2", "TIP_BOX_3"};

  void OnCreate() override { KeepFirstInstance(Instance); }
  void OnStart() override;

  // The pack list of the present scene, if it has one.
  Ref<::StorePackManager> StorePackManager();

  void PurchaseIsStarting(const VaskIAPButton& button);
  void PurchaseFailed(const VaskIAPButton& button, PurchaseFailure reason);
  // Each grants the purchase and runs the button's onPurchaseComplete inside one save, unless it was delivered before.
  void CheckConsumablePurchase(VaskIAPButton& button, const Product& purchase);
  void CheckNonConsumablePurchase(VaskIAPButton& button, const Product& purchase);
  void RestoreIsStarting();
  void RestoreFinished(bool success);
  static void SetBlocked(bool blocked);

  // Grants a one-time product. Granting it again changes nothing.
  static void Check(const std::string& definitionID);
  // Whether the record holds the mark of this transaction, so that offering it again only confirms it.
  static bool IsDelivered(const Product& purchase);
  // What the record owes for a purchase: each is handed a ProductJson text.
  static DataManager::Duty ConfirmPurchase(const std::string& purchase);
  static DataManager::Duty ReportSale(const std::string& purchase);

  Ref<::StorePackManager> storePackManager;

 private:
  static void HandleRemoveAds(bool allAds);
  static void HandleTipBox(int value);
  void Deliver(VaskIAPButton& button, const Product& purchase, const std::function<void()>& grant);
  static void MarkDelivered(const Product& purchase);
  static void OweConfirmation(const Product& purchase);
  static void OweReport(const Product& purchase);
  static void Grant(const Product& purchase, const ConsumeData& line);
  void RestoreOwned();
  Routine GiveUpOnRestore();
  Routine FinishEarlierRestore();

  RoutineHandle restoreTimeOut_;
};
