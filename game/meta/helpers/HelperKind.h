#pragma once

#include <optional>

#include "engine/render/Sprite.h"
#include "game/data/BoardTypes.h"
#include "game/data/GoodsTypes.h"
#include "game/playerdata/remote/RemoteValues.h"

// What the stores need to know about one of the five helpers: the three power-ups and the two supports.
struct HelperKind {
  // Goods that are no helper throw std::out_of_range.
  static const HelperKind& Of(ConsumeType consumeType);
  // Tells the purchase-complete panel. `index` is a PowerUpType or a SupportType.
  static void AnnouncePurchase(HelperType helperType, int index);

  int Owned() const;
  Sprite Picture() const;
  // None while the remote list is too short.
  std::optional<UsableData> CoinOffer() const;

  ConsumeType consumeType;
  HelperType helperType;
  // Its PowerUpType or SupportType.
  int index;
  // Its place in the remote price list of its helper type.
  size_t priceEntry;
  ItemType spendSource;
  AdRewardType adRewardType;
  int AdRewardValues::* adQuantity;
};
