#include "game/meta/store/OfferValentinePanel.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "game/meta/store/LimitedTimeOffer.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/store/VaskIAPButton.h"
#include "game/services/store/VaskIAPStoreListener.h"

namespace {

constexpr char kUsualReferenceProduct[] = "C_PACK_T10";

}  // namespace

// A purchase that a kill cut off arrives at the next start with the popup closed. It must pay what the offer promised.
Routine OfferValentinePanel::InitButton() {
  co_await Until([] { return LimitedTimeOffer::Instance->IsLoaded(); });
  if (const auto offer = LimitedTimeOffer::Instance->GetOffer(OfferType::Valentine)) {
    iapButton->PrepareConsumableData(offer->payouts);
  }
  iapButton->ManuelInit();
}

void OfferValentinePanel::Open() {
  const auto offer = LimitedTimeOffer::Instance->GetOffer(OfferType::Valentine);
  if (!offer || IsOnItsWay() || IsBought()) return;
  if (!IsPriced()) return Log::Info("OfferValentinePanel => The store does not know the price of {} yet", ProductId());
  PanelPopupController::Open();
  Populate(*offer);
}

void OfferValentinePanel::Populate(const LimitedTimeIAPOffer& offer) {
  iapButton->PrepareConsumableData(offer.payouts);
  textHeart->SetNumber(offer.QuantityOf(ConsumeType::heart_h));
  textCoin->SetNumber(offer.QuantityOf(ConsumeType::coin));
  textMouth->SetText(fmt::format("x{}", offer.QuantityOf(ConsumeType::powerup_mouth)));
  textOldPrice->SetText(GetPrice(offer.fakeIapId.empty() ? kUsualReferenceProduct : offer.fakeIapId));
}

std::string OfferValentinePanel::GetPrice(const std::string& productID) {
  const auto product = VaskIAPStoreListener::Instance().GetProduct(productID);
  return product ? product->localizedPriceString : "";
}

bool OfferValentinePanel::IsPriced() const {
  const AppStore* store = VaskIAPStoreListener::Instance().StoreController();
  return store && store->FindProduct(ProductId());
}

void OfferValentinePanel::OnFrame() {
  if (IsOpen() && IsBought()) Close();
}

bool OfferValentinePanel::IsOnItsWay() const { return VaskIAPStoreListener::Instance().HoldsPurchaseOf(ProductId()); }

bool OfferValentinePanel::IsBought() const {
  return std::ranges::count(DataManager::Record().boughtOffers, ProductId()) > 0;
}

const std::string& OfferValentinePanel::ProductId() const { return iapButton->productId; }

void OfferValentinePanel::OnClick_Buy() { Close(); }

// This comes in the save that holds the goods, with the mark: the record holds the offer as bought, on every phone of
// the account. A kill before that save leaves the purchase with the store, which offers it again at the next start;
// this popup's button then delivers it, whether the popup shows or not. The popup may have opened just before such a
// purchase arrived.
void OfferValentinePanel::OnPurchaseComplete(VaskIAPButton& /*button*/) {
  if (!IsBought()) DataManager::Record().boughtOffers.push_back(ProductId());
  Prefs::SetInt(PlayerPrefKey::OFFER_VALENTINE_BUY, 1);
  if (IsOpen()) Close();
}
