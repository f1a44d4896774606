#pragma once

#include <string_view>

#include "game/data/GoodsTypes.h"

// One line of goods: what purchases, the lucky spin and the helper stores hand to the player.
struct ConsumeData {
  ConsumeData() = default;
  ConsumeData(ConsumeType kind, int amount) : type(kind), quantity(amount) {}
  // A name that is no ConsumeType means coins.
  ConsumeData(std::string_view name, int amount);

  // Grants the goods and saves. Kinds that the purchase flow delivers itself grant nothing here; only a value outside
  // the enumeration answers false. `percentage` reaches the analytics of a coin grant.
  bool Consume(ItemType source, int percentage = 0) const;

  bool operator==(const ConsumeData&) const = default;

  ConsumeType type = ConsumeType::coin;
  int quantity = 0;
};
