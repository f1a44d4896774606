/*
 * Reads the prize table and sorts goods by how their amounts are written: as minutes, as hours or
 * as a plain count. Load rejects a table that could not fill the wheel or could leave a player
 * without a prize to win, so the drawing code need not check again.
 */
#include "game/meta/wheel/LuckySpinPrizeData.h"

#include <fmt/core.h>

#include "engine/storage/Content.h"

namespace {

using enum ConsumeType;

// The range check relies on the enum keeping tipbox_p1_m to tipbox_p4_m together and in order;
// TimeUnit needs the same of the hour kinds.
bool CountsMinutes(ConsumeType type) { return type == heart_m || (type >= tipbox_p1_m && type <= tipbox_p4_m); }

}  // namespace

std::optional<PowerUpType> PowerUpOf(ConsumeType type) {
  if (type == powerup_mouth) return PowerUpType::Mouth;
  if (type == powerup_pan) return PowerUpType::Pan;
  if (type == powerup_hat) return PowerUpType::MagicHat;
  return std::nullopt;
}

std::optional<BoosterTimeType> LuckySpinPrizeInfo::TimeUnit() const {
  if (CountsMinutes(consumeType)) return BoosterTimeType::Minute;
  if (consumeType == heart_h || (consumeType >= tipbox_p1_h && consumeType <= tipbox_p4_h))
    return BoosterTimeType::Hour;
  return std::nullopt;
}

// An amount of 2 reads "x2" for a power-up, "2x" for heart and "2" for the rest.
std::string LuckySpinPrizeInfo::SlotText() const {
  if (PowerUpOf(consumeType)) return fmt::format("x{}", amount);
  if (consumeType == heart) return fmt::format("{}x", amount);
  return std::to_string(amount);
}

LuckySpinPrizeData LuckySpinPrizeData::Load(const std::function<AssetReference(Sprite)>& showpiece) {
  const DataNode table = Content::Load("tables/wheel.json");
  std::vector<LuckySpinPrizeInfo> prizes;
  size_t powerUps = 0;
  for (const DataNode& node : table.Items()) {
    // The reference holds only until the next emplace_back, which may move the list.
    const LuckySpinPrizeInfo& prize = prizes.emplace_back(LuckySpinPrizeInfo{
        .consumeType = node["type"].Enum<ConsumeType>(),
        .asset = node.Has("showpiece") ? showpiece(node["showpiece"].Text()) : AssetReference(),
        .PrizeNameLocalizedString = node["text"].Text(),
        .prizeIcon = node["icon"].Text(),
        .amount = node["amount"].Int(),
        .prizeWeight = node["weight"].Int(),
    });
    if (prize.amount < 1 || prize.prizeWeight < 0) node.Fail("needs an amount of 1 or more and no negative weight");
    if (PowerUpOf(prize.consumeType)) ++powerUps;
  }
  if (prizes.size() < kSlotCount) table.Fail("has fewer prizes than the wheel has slots");
  // Slots are drawn without repeats, so with at most 7 power-ups in the table, 8 slots include at
  // least one prize that needs no unlocking.
  if (powerUps >= kSlotCount) table.Fail("its power-ups could fill the wheel, leaving a new player nothing to win");
  return {std::move(prizes)};
}
