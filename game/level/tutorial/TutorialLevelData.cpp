/*
 * Turns the tutorial table into one record per set, with its levels in file order.
 */
#include "game/level/tutorial/TutorialLevelData.h"

#include "engine/storage/Content.h"

std::vector<TutorialLevelData> TutorialLevelData::LoadAll() {
  std::vector<TutorialLevelData> all;
  for (const DataNode& set : Content::Load("tables/tutorials.json").Items()) {
    TutorialLevelData& data = all.emplace_back(set["game"].Enum<GameType>(), set.Text("event", ""));
    for (const DataNode& entry : set["levels"].Items()) {
      // A missing subLevel becomes 1, while the tutorial and the level are read without a
      // fallback.
      data.tutorialLevelInfoList.push_back(
          {entry["tutorial"].Enum<TutorialType>(), entry["level"].Int(), entry.Int("subLevel", 1)});
    }
  }
  return all;
}
