#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/playerdata/goods/ConsumeData.h"
#include "platform/Product.h"

class StorePackManager;
class VaskIAPButton;

// Turns a paid purchase into goods, and blocks the screen while the store is busy. The goods of a purchase, what the
// screen counts for it and the mark of its transaction reach the disk in one save, then the sale is reported, and only
// then is the store told; so a kill or a failed write at any step loses nothing that was paid for, and a purchase that
// the store offers again is only reported again, which the analytics service counts once, and confirmed.
class PurchaseManager : public Component {
 public:
  static inline Ref<PurchaseManager> Instance;
  // The one-time products.
  static constexpr std::array IAP_KEYS{"REMOVE_ADS_LITE", "REMOVE_ADS_ALL", "TIP_BOX_1", "TIP_BOX_2", "TIP_BOX_3"};

  void OnCreate() override { KeepFirstInstance(Instance); }
  void OnStart() override;
  void OnLateFrame() override;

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
  void Check(const std::string& definitionID);
  // Whether the record holds the mark of this transaction, so that offering it again only confirms it.
  static bool IsDelivered(const Product& purchase);
  // Tells the analytics services of the sale, and answers whether they hold it.
  static bool Report(const Product& purchase);

  Ref<::StorePackManager> storePackManager;

 private:
  struct PendingProduct {
    Product purchase;
    // What is still to be granted.
    std::vector<ConsumeData> lines;
  };

  static void HandleRemoveAds(bool allAds);
  static void HandleTipBox(int value);
  void Deliver(VaskIAPButton& button, const Product& purchase, const std::function<void()>& grant);
  static void MarkDelivered(const Product& purchase);
  // Reports and confirms what was delivered, once the record is on disk; a purchase whose report or confirmation did
  // not go through waits for the next try. Answers whether none waits.
  bool ConfirmDelivered();
  static bool IsOnDisk();
  Routine FinishRestore();
  void RestoreOwned();
  void TryToConsumePendingProducts();
  bool Grant(const Product& purchase, const ConsumeData& line);
  void HandleConsumePendingProduct(const Product& purchase, const ConsumeData& line);
  void DropGranted();
  Routine GiveUpOnRestore();

  std::vector<PendingProduct> consumePendingProducts_;
  // Delivered, and waiting for a save that goes through before the store is told.
  std::vector<Product> unconfirmed_;
  float checkTime_ = 0;
  bool hasFailedToConfirm_ = false;
  RoutineHandle restoreTimeOut_;
};
