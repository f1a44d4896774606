#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/playerdata/goods/ConsumeData.h"
#include "platform/Product.h"

class StorePackManager;
class VaskIAPButton;

// Turns a paid purchase into goods, and blocks the screen while the store is busy. A consumable is confirmed to the
// store only once all its goods are granted and saved, so a kill at any step loses nothing that was paid for.
class PurchaseManager : public Component {
 public:
  static inline Ref<PurchaseManager> Instance;
  // The one-time products.
  static constexpr std::array IAP_KEYS{"REMOVE_ADS_LITE", "REMOVE_ADS_ALL", "TIP_BOX_1", "TIP_BOX_2", "TIP_BOX_3"};

  void OnCreate() override { KeepFirstInstance(Instance); }
  void OnLateFrame() override;

  // The pack list of the present scene, if it has one.
  Ref<::StorePackManager> StorePackManager();

  void PurchaseIsStarting(const VaskIAPButton& button);
  void PurchaseFailed(const VaskIAPButton& button, PurchaseFailure reason);
  void CheckConsumablePurchase(const VaskIAPButton& button, const Product& purchase);
  void CheckNonConsumablePurchase(const VaskIAPButton& button, const Product& purchase);
  void RestoreIsStarting();
  void RestoreFinished(bool success);
  static void SetBlocked(bool blocked);

  // Grants a one-time product. Granting it again changes nothing.
  void Check(const std::string& definitionID);

  Ref<::StorePackManager> storePackManager;

 private:
  struct PendingProduct {
    Product purchase;
    // What is still to be granted.
    std::vector<ConsumeData> lines;
  };

  static void HandleRemoveAds(bool allAds);
  static void HandleTipBox(int value);
  void TryToConsumePendingProducts();
  bool Grant(const Product& purchase, const ConsumeData& line);
  void HandleConsumePendingProduct(const Product& purchase, const ConsumeData& line);
  void ConfirmDelivered();
  Routine GiveUpOnRestore();

  std::vector<PendingProduct> consumePendingProducts_;
  float checkTime_ = 0;
  RoutineHandle restoreTimeOut_;
};
