#pragma once

#include <string>
#include <vector>

#include "game/services/store/VaskIAPButton.h"
#include "scenes/kit/Kit.h"

class TipBoxUpgradeController;

// What the shop's screens share among themselves.
namespace shop {

inline constexpr float kShelfWidth = 1000;

// The catalogue's entry. An unknown id throws.
const ProductDefinition& Listing(const std::string& productId);
// A green button with the store's price. Handlers bound to it run once the goods are delivered.
Ref<VaskIAPButton> BuyButton(const Node& parent, const std::string& productId, Vec2 position, Vec2 size);
// A red seal, stuck on at a slant. Answers the label on it.
Ref<Label> Seal(const Node& parent, Vec2 position, float size, float angle = 12);

// The shelves of a store, each for a vertical list.
void AddShelfSign(const Node& list, const std::string& key);
void AddPackShelf(const Node& list);
void AddCoinShelf(const Node& list);
void AddHelperShelf(const Node& list);
void AddAdRemovalShelf(const Node& list);
std::vector<Ref<TipBoxUpgradeController>> AddTipBoxShelf(const Node& list, float width, bool isStoreVersion);

// The popups that both scenes hold.
void BuildSupportStore(const Node& root);
void BuildHelperConfirmation(const Node& root);
void BuildInGameStore(const Node& root);
void BuildPurchaseComplete(const Node& root);

}  // namespace shop
