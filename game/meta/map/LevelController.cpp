/*
 * Gives the buttons of main levels their faces and number colours, and passes a choice on to
 * MapManager. Setting the lock paints the button through ShowLock, so a mark for the reached or
 * last entered level has to come after it to stay visible.
 */
#include "game/meta/map/LevelController.h"

#include "game/foundation/catalogues/SpriteManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/meta/map/MapManager.h"
#include "game/playerdata/save/DataManager.h"

namespace {

constexpr Color kUnlockedNumber = Color::Hex(0x9A1111);
constexpr Color kLastEnteredNumber = Color::Hex(0xC30000);

}  // namespace

void LevelController::ShowLock() {
  const auto look = IsLevelUnlocked() ? LevelIndicatorType::Unlocked : LevelIndicatorType::Locked;
  Paint(SpriteManager::Instance->GetLevelIndicatorSprite(look), IsLevelUnlocked() ? kUnlockedNumber : kBlack);
}

void LevelController::MarkAsReached() { Paint(SpriteManager::Instance->spriteData.levelIndicatorReached, kBlack); }

void LevelController::MarkAsLastEntered() {
  Paint(SpriteManager::Instance->spriteData.levelIndicatorLastEntered, kLastEnteredNumber);
}

void LevelController::Choose() {
  // For a level that is coming soon, LevelHolder keeps its earlier selection and only the
  // announcement opens.
  if (!MapManager::IsComingSoon(levelID)) LevelHolder::Get().SelectMainLevel(levelID);
  MapManager::OpenLevelPopup(levelID);
}

bool LevelController::IsComingSoon() const { return MapManager::IsComingSoon(levelID); }

std::vector<int> LevelController::BestScores() const { return DataManager::Record().userLevelScore; }
