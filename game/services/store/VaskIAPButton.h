#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/playerdata/goods/ConsumeData.h"
#include "platform/Product.h"

class Button;
class Label;
class RefreshContentSizeFilter;

// Sells one product of the catalogue, or restores purchases. It adds its own click handler to the button on its object,
// shows "--" until the store and the remote configuration are ready, and hands each result to PurchaseManager and to
// the handlers bound here.
class VaskIAPButton : public Component {
 public:
  enum class ButtonType { Purchase, Restore };
  using OnPurchaseCompletedEvent = Signal<VaskIAPButton&>;
  using OnPurchaseFailedEvent = Signal<VaskIAPButton&, PurchaseFailure>;

  explicit VaskIAPButton(std::string id = {}) : productId(std::move(id)) {}

  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  // Set-up, which runs by itself unless `manuelInit` is set.
  void ManuelInit();
  void Init();
  void MyStart();
  void NoInit();
  // Takes the goods from the remote configuration, else from `consumeDatas`, else from the catalogue.
  void PrepareConsumableData(const std::vector<ConsumeData>& consumeDatas = {});
  void UpdateText();

  // The player's press.
  void PurchaseProduct();
  void Restore();

  // The store's answers.
  void ProcessPurchase(const Product& purchase);
  void ProcessIAP(const Product& product);
  void OnPurchaseFailed(const std::optional<Product>& product, PurchaseFailure reason);
  void OnTransactionsRestored(bool success);

  std::optional<Product> ThisProduct() const;
  const std::vector<ConsumeData>& ThisConsumeDatas() const { return consumableDatas; }

  std::string productId;
  ButtonType buttonType = ButtonType::Purchase;
  std::vector<ConsumeData> consumableDatas;
  bool autoFirePurchaseManager = true;
  // Whether bound handlers run after PurchaseManager. Without it they run in its place, and nothing is granted.
  bool fireWithPurchaseManager = false;
  OnPurchaseCompletedEvent onPurchaseComplete;
  OnPurchaseFailedEvent onPurchaseFailed;
  // Optional: the price, the quantity of the first goods, and the layout to rebuild after either changes.
  Ref<Label> priceText, valueText;
  Ref<RefreshContentSizeFilter> refreshContentSizeFilter;
  bool manuelInit = false;
  // The price and the goods have been filled in.
  bool initCompleted = false;
  // A purchase pressed ahead of that waits for it.
  bool shouldConsumeAfterInit = false;

 private:
  bool FindButton();
  void SetInteractable(bool interactable);
  void RefreshLayout();
  Routine CheckAgain();
  Routine ClaimHeldPurchases();
  void StartPurchase();

  Ref<Button> button_;
  // What the screen has promised, which a store that starts late must not replace.
  std::vector<ConsumeData> givenGoods_;
  bool startFinished_ = false;
  RoutineHandle recheck_;
};
