// The goods that are bought once and kept: tip boxes and ad removals.

#include "engine/core/EnumNames.h"
#include "game/meta/store/NonConsumableCheckerController.h"
#include "game/meta/tipbox/TipBoxUpgradeController.h"
#include "scenes/shop/ShopPieces.h"

namespace shop {
namespace {

using Definition = NonConsumableCheckerController::NonConsumableDefinitions;
using enum Definition;

// The parts of a row that each shelf treats in its own way. The note is blank until the shelf sets
// it or hands it on.
struct OneTimeRow {
  Node picture;
  Ref<Label> note;
  Ref<VaskIAPButton> button;
};

// A picture, a name over a note, and the price.
OneTimeRow AddRow(const Node& list, Definition id, float width) {
  constexpr Vec2 kButtonSize{250, 140};
  // The enum's name doubles as the product id, so the two must be spelt alike or Listing throws.
  const ProductDefinition& product = Listing(EnumName(id));
  const Node card = kit::Card(list, {}, {width, 270});
  // Positions count from the card's centre. At a width of 1000 the picture ends at -260, the note
  // spans -238 to 208, and the button starts at 225.
  const float edge = width / 2;
  kit::Picture(card, "fx/glow", {130 - edge, 6}, Vec2(260), kit::kSaffron.WithAlpha(0.8f));
  const Node picture = kit::Icon(card, product.picture, {130 - edge, 6}, 220)->Object();
  kit::Text(card, product.titleKey, kit::kHeading.Sized(50).Left(), {112, 76}, {width - 300, 70});
  const auto note = kit::Label(card, kit::kSmall.Left(), {-15, -32}, {width - 554, 136});
  const auto button = BuyButton(card, product.id, {edge - 150, -32}, kButtonSize);

  // The checker shares the object of the buy button, and is given its Button and price label along
  // with the sprite for the purchased state.
  const auto checker = button->Object()->Add<NonConsumableCheckerController>();
  checker->productID = id;
  checker->buyButton = button->Object()->Get<Button>();
  checker->priceText = button->priceText;
  checker->purchasedButtonSprite = "shop/button_owned";
  return {picture, note, button};
}

}  // namespace

void AddAdRemovalShelf(const Node& list) {
  AddRow(list, REMOVE_ADS_LITE, kShelfWidth).note->SetKey("Store_NoAdsLite");
  AddRow(list, REMOVE_ADS_ALL, kShelfWidth).note->SetKey("Store_NoAdsAll");
}

// Answers the controllers in the order of the boxes, so that a caller can go on to set them up.
std::vector<Ref<TipBoxUpgradeController>> AddTipBoxShelf(const Node& list, float width, bool isStoreVersion) {
  std::vector<Ref<TipBoxUpgradeController>> rows;
  for (const Definition id : {TIP_BOX_1, TIP_BOX_2, TIP_BOX_3}) {
    const auto [picture, note, button] = AddRow(list, id, width);
    // This is a copy of the reference, not a reference into the vector, so it stays valid when
    // later rows make the vector grow.
    const auto row = rows.emplace_back(button->Object()->Add<TipBoxUpgradeController>());
    row->isItStoreVersion = isStoreVersion;
    // The seal is a child of the picture, so its place counts from the picture's centre and not
    // from the card's.
    row->jarPercentageText = Seal(picture, {-72, 76}, 132);
    row->jarPercentageStringData = "TipBox_Adds";
    row->efficiencyText = note;
    row->efficiencyStringData = isStoreVersion ? "TipBox_Efficiency" : "TipBox_WouldBe";
    button->onPurchaseComplete.Add(Bind(row, [row](VaskIAPButton&) { row->OnPurchaseComplete_MainStore(); }));
  }
  return rows;
}

}  // namespace shop
