#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/data/BoardTypes.h"
#include "game/data/GoodsTypes.h"
#include "game/data/QuestTypes.h"
#include "game/playerdata/goods/Rewards.h"

// What a quest counts. Values of different enumerations never match, whatever their numbers.
using ProgressKind = std::variant<QuestType, FoodType, ObstacleType, HelperType, PowerUpType>;

enum class QuestDataType { Quest, Achievement };
enum class QuestSource { Any, Player };
enum class QuestGameType { Any };
enum class QuestLogic { Active, Passive };
enum class QuestLocaleType { Id, Play, Collect, Use, LevelUp, Upgrade, Skip, Watch, Time, PageOpen, Spare, Share };

// The definition of a quest, which has one tier, or of a trophy, which has three.
struct QuestData {
  int questID = 0;       // names it in the player's record
  std::string filterID;  // names it in the registry and in reports
  ProgressKind type;
  std::string title;  // for designers; players see the localised string
  std::string localizedString;
  QuestSource source = QuestSource::Any;
  QuestGameType gameType = QuestGameType::Any;
  QuestLogic logic = QuestLogic::Active;
  QuestLocaleType localeType = QuestLocaleType::Id;
  std::vector<int> neededValues;  // by tier
  QuestDataType questDataType = QuestDataType::Quest;
  Sprite icon;
  Color iconColor;
  TrophyShapeType trophyShapeType = TrophyShapeType::Normal;
  std::vector<Rewards> rewards;  // by tier

  // A trophy's localised string is its name; this entry says what it asks for, and takes {count}.
  std::string GoalKey() const { return localizedString + "_Goal"; }
};

// Reads and checks content/tables/quests.json or trophies.json.
std::vector<QuestData> LoadQuestTable(QuestDataType questDataType);
