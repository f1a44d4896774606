// Getting the button ready: its goods, its price and its click handler.

#include "game/services/store/VaskIAPButton.h"

#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/foundation/effects/RefreshContentSizeFilter.h"
#include "game/meta/store/StorePackManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/services/store/PurchaseManager.h"
#include "game/services/store/VaskIAPStoreListener.h"

namespace {

// An empty answer, from a missing configuration or a product without an entry, sends
// PrepareConsumableData on to its next source.
std::vector<ConsumeData> RemoteGoods(const std::string& productId) {
  if (!RemoteManager::Instance) return {};
  const auto& entries = RemoteManager::Instance->StaticConsumableIapData;
  const auto entry = entries.find(productId);
  return entry == entries.end() ? std::vector<ConsumeData>() : entry->second.consumeData;
}

// Empty until the store is ready, because GetProduct answers none before then.
std::vector<ConsumeData> CatalogueGoods(const std::string& productId) {
  const auto product = VaskIAPStoreListener::Instance().GetProduct(productId);
  if (!product) {
    Log::Info("Bir şekilde {} ürünü bulunamadı!", productId);
    return {};
  }
  std::vector<ConsumeData> goods;
  for (const Payout& payout : product->definition.payouts) {
    // Quantities are rounded to the nearest whole number, so 2.5 gives 3 where a plain cast would
    // give 2.
    goods.emplace_back(payout.subtype, static_cast<int>(std::lround(payout.quantity)));
  }
  return goods;
}

}  // namespace

void VaskIAPButton::OnEnable() {
  if (!manuelInit) Init();
}

void VaskIAPButton::OnStart() {
  if (!manuelInit) MyStart();
}

// From here on ButtonsFor no longer finds this button, so a purchase answered while it is disabled
// goes to another button of the product or is held.
void VaskIAPButton::OnDisable() { VaskIAPStoreListener::Instance().RemoveButton(this); }

void VaskIAPButton::ManuelInit() {
  Init();
  MyStart();
}

void VaskIAPButton::MyStart() {
  // The button is looked up first, so a call that finds none leaves startFinished_ unset and a
  // later call can still finish. Once set, the flag keeps a repeated call from adding a second
  // click handler.
  if (!FindButton() || std::exchange(startFinished_, true)) return;
  if (buttonType == ButtonType::Restore) return button_->onClick.Add(Bind(this, &VaskIAPButton::Restore));
  if (buttonType != ButtonType::Purchase) ThrowOutOfRange("buttonType", buttonType);

  button_->onClick.Add(Bind(this, &VaskIAPButton::PurchaseProduct));
  // This asks the game's own catalogue, which is loaded before the store answers, so a slow store
  // does not set off the warning.
  if (VaskIAPStoreListener::Instance().HasProductInCatalog(productId)) return;
  SetInteractable(false);
  if (productId.empty()) return Log::Error("VaskIAPButton => The product id is empty");
  Log::Warning("The product catalog has no product with the ID \"{}\"", productId);
}

void VaskIAPButton::Init() {
  FindButton();
  if (buttonType == ButtonType::Restore) return;
  VaskIAPStoreListener& listener = VaskIAPStoreListener::Instance();
  // Registered ahead of the readiness check, so that OnInitialized can reach a button that is
  // still waiting. A repeated Init adds no second entry.
  listener.AddButton(this);
  if (!listener.initializationComplete || !RemoteManager::IsReady()) return NoInit();

  const auto product = ThisProduct();
  // A product that the store does not list leaves the button disabled, and no recheck is started
  // here.
  SetInteractable(product.has_value());
  if (!product) return;
  if (product->definition.type == ProductType::Consumable) PrepareConsumableData();
  UpdateText();
  StartRoutine(ClaimHeldPurchases());
}

void VaskIAPButton::NoInit() {
  SetInteractable(false);
  for (const Ref<Label>& label : {priceText, valueText}) {
    if (label) label->SetText("--");
  }
  // Init can come here again while an earlier wait is running; stopping that one leaves a single
  // recheck.
  recheck_.Stop();
  recheck_ = StartRoutine(CheckAgain());
  RefreshLayout();
}

// The wait is drawn from the stream for looks, so that a slow store never changes how a seed plays.
Routine VaskIAPButton::CheckAgain() {
  co_await Seconds(Random::Cosmetic().Range(1.0f, 2.0f));
  if (!button_ || !button_->IsInteractable()) Init();
}

// Waits until the rest of the screen has started and can show what arrives.
Routine VaskIAPButton::ClaimHeldPurchases() {
  co_await NextFrame();
  co_await EndOfFrame();
  VaskIAPStoreListener::Instance().DeliverHeldPurchases(*this);
}

void VaskIAPButton::PrepareConsumableData(const std::vector<ConsumeData>& consumeDatas) {
  // Goods passed in are remembered, because OnInitialized later calls this without any. If the
  // screen gave 50 and the remote configuration has no entry, that call still yields 50, even when
  // the catalogue says 100.
  if (!consumeDatas.empty()) givenGoods_ = consumeDatas;
  std::vector<ConsumeData> goods = RemoteGoods(productId);
  if (goods.empty()) goods = givenGoods_;
  if (goods.empty()) goods = CatalogueGoods(productId);
  // If no source has goods, those of an earlier call stay.
  if (!goods.empty()) consumableDatas = std::move(goods);
}

void VaskIAPButton::UpdateText() {
  const auto product = ThisProduct();
  if (!product) return;
  if (priceText) priceText->SetText(product->localizedPriceString);
  if (valueText && !consumableDatas.empty()) valueText->SetNumber(consumableDatas.front().quantity);

  if (const auto packs = PurchaseManager::Instance ? PurchaseManager::Instance->StorePackManager() : nullptr) {
    for (const ConsumeData& goods : consumableDatas) packs->PrepareConsumableData(goods, productId);
    packs->PrepareDisplay();
  }
  RefreshLayout();
  initCompleted = true;

  // The flag is cleared before the purchase starts, so a press made early buys once, however often
  // the text is updated afterwards.
  if (std::exchange(shouldConsumeAfterInit, false)) {
    Log::Info("Finishing comsume...");
    StartPurchase();
  }
}

std::optional<Product> VaskIAPButton::ThisProduct() const {
  return VaskIAPStoreListener::Instance().GetProduct(productId);
}

bool VaskIAPButton::FindButton() {
  if (!button_) button_ = Object()->Get<Button>();
  return static_cast<bool>(button_);
}

void VaskIAPButton::SetInteractable(bool interactable) {
  if (button_) button_->SetInteractable(interactable);
}

void VaskIAPButton::RefreshLayout() {
  if (refreshContentSizeFilter) refreshContentSizeFilter->Refresh();
}
