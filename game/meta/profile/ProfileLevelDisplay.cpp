/*
 * Shows the reached level, capped at the number of levels on the map, as a number and as a filled
 * share of the map.
 */
#include "game/meta/profile/ProfileLevelDisplay.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/map/MapManager.h"
#include "game/playerdata/save/DataManager.h"

void ProfileLevelDisplay::OnStart() {
  const int levelsOnMap = static_cast<int>(MapManager::Instance->levelControllerList.size());
  // With 200 levels, a reached level of 201 shows as 200 and a full bar, and 50 fills a quarter.
  const int level = std::min(DataManager::User().ReachedLevel(), levelsOnMap);
  levelText->SetNumber(level);
  fillImage->fillAmount = static_cast<float>(level) / static_cast<float>(levelsOnMap);
}
