#include "game/meta/store/OfferValentinePanel.h"

#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "game/meta/store/LimitedTimeOffer.h"
#include "game/playerdata/PlayerPrefKey.h"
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
  if (!offer) return;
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

void OfferValentinePanel::OnClick_Buy() {
  Prefs::SetInt(PlayerPrefKey::OFFER_VALENTINE_BUY, 1);
  Close();
}
