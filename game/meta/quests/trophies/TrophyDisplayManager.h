#pragma once

#include <vector>

#include "engine/scene/Component.h"

class TrophyDisplayController;

// Keeps the rows of the trophies page up to date.
class TrophyDisplayManager : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void PopulateTrophies() { StartRoutine(PopulateWhenReady()); }

  // At least one for each trophy.
  std::vector<Ref<TrophyDisplayController>> trophyDisplayList;

 private:
  Routine PopulateWhenReady();
};
