/*
 * Loads the unlock level of each support type once, on creation, and words the lock text from the
 * level last asked for. ShowLock and PrepareSupports share that remembered level through
 * RefreshString.
 */
#include "game/meta/helpers/SupportSelectManager.h"

#include "engine/storage/Content.h"
#include "engine/ui/Label.h"
#include "game/meta/helpers/SupportSelectController.h"
#include "game/playerdata/text/LocalizedArguments.h"

void SupportSelectManager::OnCreate() {
  Instance = this;
  const DataNode levels = Content::Load("tables/supports.json")["unlockLevels"];
  for (const SupportType type : EnumValues<SupportType>()) supportUnlockLevels[type] = levels[EnumName(type)].Int();
}

void SupportSelectManager::PrepareSupports() {
  // Sets the text with the level shown last, or 0 before the first ShowLock, and does not make it
  // visible.
  RefreshString();
  for (const auto& slot : supportSelectControllerList) slot->Prepare();
}

void SupportSelectManager::ShowLock(SupportType supportType) {
  shownUnlockLevel_ = supportUnlockLevels.at(supportType);
  RefreshString();
  supportLockText->Object()->SetActive(true);
}

void SupportSelectManager::RefreshString() {
  supportLockText->SetKey(supportLockDataString, LocalizedArguments{.count = shownUnlockLevel_});
}
