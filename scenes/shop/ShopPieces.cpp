/*
 * Holds the small pieces that the shop's screens build on: the catalogue lookup, the buy button,
 * the slanted seal and the shelf sign.
 */
#include "scenes/shop/ShopPieces.h"

#include <stdexcept>

#include "game/services/store/VaskIAPStoreListener.h"

namespace shop {

const ProductDefinition& Listing(const std::string& productId) {
  for (const ProductDefinition& product : VaskIAPStoreListener::Instance().Catalog()) {
    if (product.id == productId) return product;
  }
  throw std::out_of_range("tables/catalogue.json has no product " + productId);
}

Ref<VaskIAPButton> BuyButton(const Node& parent, const std::string& productId, Vec2 position, Vec2 size) {
  // The label starts empty and becomes the button's priceText, so no price is written here.
  const kit::ButtonParts parts = kit::TextButton(parent, "", position, {}, {.size = size});
  parts.node->name = "Buy " + productId;
  const auto button = parts.node->Add<VaskIAPButton>(productId);
  button->priceText = parts.label;
  button->fireWithPurchaseManager = true;
  return button;
}

Ref<Label> Seal(const Node& parent, Vec2 position, float size, float angle) {
  const Node seal = kit::Icon(parent, "shop/burst", position, size)->Object();
  seal->localAngles.z = angle;
  // The label is a child of the seal and so shares its slant. A size of 150 gives text of 48 in a
  // box of 105 by 78.
  return kit::Label(seal, kit::kTitle.Sized(size * 0.32f).Wrapping(), {0, 2}, Vec2(0.7f, 0.52f) * size);
}

void AddShelfSign(const Node& list, const std::string& key) {
  const Node sign = kit::Plank(list->AddChild("Sign", {}, {kShelfWidth, 160}), {0, -20}, {kBleedSize.x, 124});
  kit::Text(sign, key, kit::kTitle.Sized(58), {0, 8}, {kShelfWidth - 80, 80});
}

}  // namespace shop
