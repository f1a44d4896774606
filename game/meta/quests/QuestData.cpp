/*
 * Reads the quest and trophy tables into definitions and rejects an entry that the rest of the
 * quest code could not handle. LoadQuestTable walks the entries, ReadQuest builds each one, and
 * ReadKind and ReadRewards read its nested parts. The order of the table is kept and matters: the
 * quest cycle steps through it by index, and earned trophies are queued by their position in it.
 */
#include "game/meta/quests/QuestData.h"

#include "engine/storage/Content.h"

namespace {

constexpr int kTrophyTiers = 3;

// {"FoodType": "Onion"}
ProgressKind ReadKind(const DataNode& counts) {
  if (counts.Has("QuestType")) return counts["QuestType"].Enum<QuestType>();
  if (counts.Has("FoodType")) return counts["FoodType"].Enum<FoodType>();
  if (counts.Has("ObstacleType")) return counts["ObstacleType"].Enum<ObstacleType>();
  if (counts.Has("HelperType")) return counts["HelperType"].Enum<HelperType>();
  if (counts.Has("PowerUpType")) return counts["PowerUpType"].Enum<PowerUpType>();
  counts.Fail("expected a QuestType, FoodType, ObstacleType, HelperType or PowerUpType");
}

// {"Coin": 50, "PowerUp": 1}. The screens show the first reward beside a coin.
Rewards ReadRewards(const DataNode& node) {
  Rewards rewards;
  for (const std::string& name : node.Keys()) {
    const auto type = ParseEnum<RewardType>(name);
    if (!type) node.Fail("unknown reward \"" + name + '"');
    rewards.listReward.push_back({*type, node[name].Int()});
  }
  if (rewards.listReward.empty() || rewards.listReward[0].rewardType != RewardType::Coin) {
    node.Fail("the first reward must be \"Coin\"");
  }
  return rewards;
}

// Source, game type, logic and locale type are not read from the table and keep their defaults, so
// a loaded quest counts active reports from every source.
QuestData ReadQuest(const DataNode& node, QuestDataType questDataType) {
  QuestData data{.questID = node["id"].Int(),
                 .filterID = node["name"].Text(),
                 .type = ReadKind(node["counts"]),
                 .title = node.Text("title", ""),
                 .localizedString = node["text"].Text(),
                 .questDataType = questDataType,
                 .icon = node["icon"].Text()};
  if (node.Has("color")) data.iconColor = node["color"].HexColor();
  if (node.Has("shape")) data.trophyShapeType = node["shape"].Enum<TrophyShapeType>();
  for (const DataNode& tier : node["tiers"].Items()) {
    // A threshold of 0 would be met by any report and would make Percentage divide by zero.
    if (tier["needs"].Int() < 1) tier["needs"].Fail("must be at least 1");
    // Threshold and rewards are added in pairs, so one index finds both for a tier.
    data.neededValues.push_back(tier["needs"].Int());
    data.rewards.push_back(ReadRewards(tier["rewards"]));
  }
  // Quest decides from the length of this list when everything is complete, so a quest ends after
  // its first tier and a trophy after its third.
  if (std::ssize(data.neededValues) != (questDataType == QuestDataType::Quest ? 1 : kTrophyTiers)) {
    node["tiers"].Fail("a quest has one tier, a trophy three");
  }
  return data;
}

}  // namespace

std::vector<QuestData> LoadQuestTable(QuestDataType questDataType) {
  const DataNode table =
      Content::Load(questDataType == QuestDataType::Quest ? "tables/quests.json" : "tables/trophies.json");
  std::vector<QuestData> definitions;
  for (const DataNode& node : table.Items()) {
    QuestData data = ReadQuest(node, questDataType);
    for (const QuestData& other : definitions) {
      // The registry finds quests by filterID and throws on a repeat, so a clash within a table is
      // caught here, at the entry that causes it.
      if (other.questID == data.questID || other.filterID == data.filterID) node.Fail("its id or name is taken");
    }
    definitions.push_back(std::move(data));
  }
  // The quest cycle takes its index modulo the size of this list and begins at entry 0, so it
  // needs at least one.
  if (definitions.empty()) table.Fail("expected at least one entry");
  return definitions;
}
