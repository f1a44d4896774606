/*
 * Finds the levels that exist by asking for the data of each number from 1 to 99 in each game
 * type, and reads a typed name by comparing it with the names of those levels.
 */
#include "tools/playtest/players/LevelName.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "game/level/data/GeneralEventData.h"
#include "game/level/data/LevelManager.h"

std::vector<LevelName> LevelName::All() {
  constexpr int kHighest = 99;
  const Runtime reading({});
  std::vector<LevelName> all;
  for (const GameType type : EnumValues<GameType>()) {
    for (int number = 1; number <= kHighest; ++number) {
      // A number without data is skipped and does not end the search, so gaps are allowed.
      if (LevelManager::GetCurrentLevelData(number, 1, type, kValentinesEvent)) all.push_back({type, number});
    }
  }
  return all;
}

LevelName LevelName::Parse(const std::string& text) {
  const auto all = All();
  // The text must match exactly: "07" does not find level 7.
  const auto found = std::ranges::find(all, text, &LevelName::Text);
  if (found == all.end()) throw std::invalid_argument("there is no level \"" + text + '"');
  return *found;
}
