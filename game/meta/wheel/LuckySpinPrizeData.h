#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Assets.h"
#include "game/data/BoardTypes.h"
#include "game/data/GoodsTypes.h"
#include "game/meta/store/StorePackData.h"

// One thing that the wheel can pay.
struct LuckySpinPrizeInfo {
  ConsumeType consumeType = ConsumeType::coin;
  // Optional: shown in the won popup in place of the icon.
  AssetReference asset;
  std::string PrizeNameLocalizedString;
  Sprite prizeIcon;
  int amount = 0;
  int prizeWeight = 0;

  // Whether the amount is a number of hours or minutes.
  bool IsTimed() const { return TimeUnit().has_value(); }
  std::optional<BoosterTimeType> TimeUnit() const;
  // The amount as its slot on the wheel writes it, "x2", unless it is timed: the string tables write those.
  std::string SlotText() const;
};

// The prizes of content/tables/wheel.json, from which the wheel draws its slots.
struct LuckySpinPrizeData {
  static constexpr size_t kSlotCount = 8;

  // `showpiece` makes the asset of a prize that names a picture for it.
  static LuckySpinPrizeData Load(const std::function<AssetReference(Sprite)>& showpiece);

  std::vector<LuckySpinPrizeInfo> luckySpinPrizeInfoList;
};

// None for goods of any other kind.
std::optional<PowerUpType> PowerUpOf(ConsumeType type);
