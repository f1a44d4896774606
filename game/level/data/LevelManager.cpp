/*
 * Turns a level number into content files and hands them to ReadLevelFiles, which parses and
 * checks them. The lookups share one path: a resource path is built, mapped to a file, and loaded
 * for each sub level in turn. Apart from that, the instance in the menu unlocks event buttons from
 * the saved scores.
 */
#include "game/level/data/LevelManager.h"

#include "engine/storage/Content.h"
#include "game/level/data/GeneralEventData.h"
#include "game/level/file/LevelFile.h"
#include "game/level/flow/BestScores.h"
#include "game/meta/event/EventLevelController.h"
#include "game/meta/event/GameEventManager.h"
#include "game/playerdata/save/DataManager.h"

namespace {

// "Levels/3-1" is levels/3-1.json, and "Events/Name/3-1" is levels/events/Name/3-1.json.
std::string FileOf(const std::string& resourcePath) {
  // The part before the first slash is replaced, and the slash itself is kept.
  const std::string folder = resourcePath.starts_with("Events/") ? "levels/events" : "levels";
  return folder + resourcePath.substr(resourcePath.find('/')) + ".json";
}

}  // namespace

std::string LevelManager::GetLevelDataResourcePath(int currentLevel, int currentSubLevel, GameType gameType,
                                                   const std::string& eventName) {
  switch (gameType) {
    case GameType::Main:
      return fmt::format("Levels/{0}-{1}", currentLevel, currentSubLevel);
    case GameType::Event:
      return fmt::format("Events/{0}/{1}-{2}", eventName, currentLevel, currentSubLevel);
  }
  // Reached only by a value outside the enum.
  ThrowOutOfRange("gameType", gameType);
}

std::vector<LevelData> LevelManager::GetSubLevels(int level, GameType gameType, const std::string& eventName) {
  std::vector<DataNode> files;
  for (int subLevel = 1; subLevel <= kMostSubLevels; ++subLevel) {
    const std::string file = FileOf(GetLevelDataResourcePath(level, subLevel, gameType, eventName));
    // Numbering must have no gaps: with files 1, 2 and 4, the level has two sub levels.
    if (!Content::Exists(file)) break;
    files.push_back(Content::Load(file));
  }
  return ReadLevelFiles(files);
}

std::optional<LevelData> LevelManager::GetCurrentLevelData(int level, int subLevel, GameType gameType,
                                                           const std::string& eventName) {
  // The whole level is read even for one board, because its settings sit in the first file and its
  // goals are checked across the boards. A fault in another sub level therefore throws here too.
  std::vector<LevelData> subLevels = GetSubLevels(level, gameType, eventName);
  if (subLevel < 1 || subLevel > std::ssize(subLevels)) return {};
  return std::move(subLevels[subLevel - 1]);
}

LevelData LevelManager::GetFallbackLevelData() {
  // There is nothing further to fall back on, so this file must be there.
  Content::Locate(FileOf(GetLevelDataResourcePath(1, 1, GameType::Main, {})));
  return GetCurrentLevelData(1, 1).value();
}

void LevelManager::OnStart() {
  if (GameEventManager::HasEnded()) return;
  const auto& scores = BestScores::OfEvent(DataManager::Record().eventScores, kValentinesEvent);
  // Capped by the number of buttons: 12 scores on a map of 10 buttons give 10.
  valentinesReachedLevel = static_cast<int>(std::min(scores.size(), valentinesLevelControllerList.size()));
  LoadUserValentinesLevelLock();
}

void LevelManager::LoadUserValentinesLevelLock() {
  for (const auto& button : valentinesLevelControllerList) {
    // With 3 reached, buttons 1 to 3 are unlocked and button 3 is also marked.
    if (button->levelID <= valentinesReachedLevel) button->SetIsLevelUnlocked(true);
    if (button->levelID == valentinesReachedLevel) button->MarkAsReached();
  }
}
