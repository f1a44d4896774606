// The goods that can be bought again and again: packs, coins and helpers.

#include "engine/core/EnumNames.h"
#include "game/meta/helpers/StoreHelperController.h"
#include "game/meta/store/StoreCoinController.h"
#include "game/meta/store/StorePackData.h"
#include "game/meta/store/StorePackDisplayController.h"
#include "game/meta/store/StorePackDisplayManager.h"
#include "scenes/shop/ShopPieces.h"

namespace shop {
namespace {

// The look of a pack's card. A null sealKey means that no seal is built.
struct PackLook {
  const char* card;
  // The text of its seal, if it has one.
  const char* sealKey = nullptr;
};

// By StoreBundleType.
constexpr std::array<PackLook, 4> kPackLooks{{{"shop/card_red", "Store_BestValue"},
                                              {"shop/card_turquoise"},
                                              {"shop/card_purple", "Store_ChefsPick"},
                                              {"shop/card_rose"}}};
// The tiles follow this order, and the last one gets the "Store_BestValue" seal.
constexpr std::array kCoinProducts{"C_PACK_T1", "C_PACK_T2", "C_PACK_T5", "C_PACK_T10", "C_PACK_T20", "C_PACK_T50"};
// Each of these needs a payout in the catalogue, because AddHelperShelf reads the kind of helper
// from the first one.
constexpr std::array kHelperProducts{"POWERUP_MOUTH", "POWERUP_PAN", "POWERUP_HAT", "SUPPORT_BOMB", "SUPPORT_JOKER"};

// The cells share the tray, each label kept to its own cell so that a long duration shrinks rather than run into the
// next one or the tray's rim.
void AddCells(const Node& tray, const StorePack& pack, StorePackDisplayManager& display) {
  constexpr float kLargest = 112, kGap = 12, kRim = 20;
  // Coins get no cell, since the card shows them in a row of their own. This filter and the one in
  // the loop below must stay the same, or the size is worked out for the wrong number of cells.
  const auto count = static_cast<float>(std::ranges::count_if(
      pack.storePackContents, [](const auto& content) { return content.purchasableType != PurchasableType::Coin; }));
  // In a tray 620 wide, four cells could be (620 - 40 - 36) / 4 = 136 and are held to 112, while
  // five shrink to (620 - 40 - 48) / 5 = 106.4. The lower bound of 1 avoids a division by zero for
  // a pack that holds only coins.
  const float size = std::min(kLargest, (tray->Size().x - 2 * kRim - (count - 1) * kGap) / std::max(count, 1.0f));
  const Node row = kit::Row(tray, {0, 10}, kGap);
  for (const StorePackContent& content : pack.storePackContents) {
    if (content.purchasableType == PurchasableType::Coin) continue;
    const kit::Parts reward = kit::Reward(row, {}, {}, size);
    reward.label->style = kit::kNumber.Sized(42).text;
    reward.label->Object()->SetSize({size, 0});
    const auto cell = reward.node->Add<StorePackDisplayController>();
    cell->contentIcon = reward.icon;
    cell->contentAmount = reward.label;
    // The list gets one controller for each content that is not coins, in the pack's order.
    display.storePackDisplayControllerList.push_back(cell);
  }
}

void AddPackCard(const Node& list, const StorePack& pack) {
  constexpr float kLeft = -315, kRight = 155;
  // The bundle type is used directly as an index, so a new type needs its entry at the matching
  // place in kPackLooks.
  const PackLook& look = kPackLooks[Index(pack.storeBundleType)];
  const ProductDefinition& product = Listing(pack.ProductId());
  const Node card = kit::Picture(list, look.card, {}, {kShelfWidth, 490})->Object();
  // The manager is added before the coin label and the cells, because both are handed to it as
  // they are built.
  const auto display = card->Add<StorePackDisplayManager>();

  kit::Picture(card, "fx/rays", {kLeft, 50}, Vec2(380), kit::kCream.WithAlpha(0.8f));
  kit::Icon(card, product.picture, {kLeft, 60}, 320);
  const Node coins = kit::Row(card, {kLeft, -148}, 8);
  kit::Icon(coins, "ui/coin", {}, 84);
  display->coinAmount = kit::Label(coins, kit::kTitle.Colored(Color::Hex(0xFFE270)));

  kit::Text(card, product.titleKey, kit::kTitle.Sized(60), {kRight, 172}, {600, 84});
  AddCells(kit::Card(card, {kRight, 34}, {620, 180}), pack, *display);
  // The event passes the button, which OnPurchaseComplete does not take, hence the lambda between
  // them.
  BuyButton(card, product.id, {kRight, -138}, {420, 144})
      ->onPurchaseComplete.Add(Bind(display, [display](VaskIAPButton&) { display->OnPurchaseComplete(); }));
  if (look.sealKey) Seal(card, {-430, 185}, 176)->SetKey(look.sealKey);
}

// A small card with the picture, the quantity after `unit`, and the price.
template <class AddUnit>
Ref<VaskIAPButton> AddTile(const Node& grid, const std::string& productId, float pictureSize, const AddUnit& addUnit) {
  const Node card = kit::Card(grid, {}, {320, 460});
  kit::Picture(card, "fx/glow", {0, 100}, Vec2(300), kit::kSaffron.WithAlpha(0.8f));
  kit::Icon(card, Listing(productId).picture, {0, 104}, pictureSize);
  // The row places its children in the order they are added, so the unit has to go in before the
  // quantity label: "x" and then the number, or the coin and then the number.
  const Node quantity = kit::Row(card, {0, -30}, 4);
  addUnit(quantity);
  const auto button = BuyButton(card, productId, {0, -136}, {280, 140});
  button->valueText = kit::Label(quantity, kit::kNumber.Sized(56));
  return button;
}

}  // namespace

void AddPackShelf(const Node& list) {
  for (const StorePack& pack : StorePackData::Get().storePacks) AddPackCard(list, pack);
}

void AddCoinShelf(const Node& list) {
  const Node grid = kit::Grid(list, 3);
  for (const char* id : kCoinProducts) {
    const auto button = AddTile(grid, id, 240, [](const Node& row) { kit::Icon(row, "ui/coin", {}, 58); });
    // The announcer sits on the button's own object, and is bound to the button's completion
    // event.
    const auto announcer = button->Object()->Add<StoreCoinController>();
    button->onPurchaseComplete.Add(Bind(announcer, &StoreCoinController::OnPurchase_Complete));
  }
  // The seal goes to whichever tile was added last, so a product appended to kCoinProducts takes
  // it over. The grid must hold at least one tile.
  Seal(grid->Children().back(), {110, 190}, 144, -12)->SetKey("Store_BestValue");
}

void AddHelperShelf(const Node& list) {
  const Node grid = kit::Grid(list, 3);
  for (const char* id : kHelperProducts) {
    const auto button =
        AddTile(grid, id, 180, [](const Node& row) { kit::Label(row, kit::kNumber.Sized(56))->SetText("x"); });
    // The helper is found from the catalogue rather than from the product id: the first payout's
    // subtype becomes a consume type, and that gives the HelperKind. Only the type is read from
    // the temporary ConsumeData.
    const HelperKind& kind = HelperKind::Of(ConsumeData(Listing(id).payouts.at(0).subtype, 0).type);
    const auto announcer = button->Object()->Add<StoreHelperController>();
    announcer->helperType = kind.helperType;
    // The same index is cast to both enums, with helperType set beside them, so there is no branch
    // here between power-ups and supports.
    announcer->powerUpType = static_cast<PowerUpType>(kind.index);
    announcer->supportType = static_cast<SupportType>(kind.index);
    button->onPurchaseComplete.Add(Bind(announcer, &StoreHelperController::OnPurchase_Complete));
  }
}

}  // namespace shop
