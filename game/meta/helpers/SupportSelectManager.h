#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"

class Label;
class SupportSelectController;

// The row of slots in which the player picks supports for the next level. Picking spends nothing: the choice waits in
// LevelHolder until the level places it.
class SupportSelectManager : public Component {
 public:
  static inline Ref<SupportSelectManager> Instance;

  void OnCreate() override;

  // A popup that holds the picker calls it as it opens.
  void PrepareSupports();
  // Says at which level that support unlocks.
  void ShowLock(SupportType supportType);

  // From content/tables/supports.json.
  std::map<SupportType, int> supportUnlockLevels;
  std::vector<Ref<SupportSelectController>> supportSelectControllerList;
  // Takes the unlock level as its count.
  std::string supportLockDataString;
  Ref<Label> supportLockText;

 private:
  void RefreshString();

  int shownUnlockLevel_ = 0;
};
