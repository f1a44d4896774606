#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Label;

// One row that sells a tip box; row 0 sells the small one. It shows what the box adds, and what the tip then comes to.
class TipBoxUpgradeController : public Component {
 public:
  // Gives each row its box's remote percentage.
  static void PrepareRows(const std::vector<Ref<TipBoxUpgradeController>>& rows, bool addUserEfficiency);

  void Prepare(int myIndex, int tipBoxValue, bool addUserEfficiency);
  void OnPurchaseComplete_MainStore();

  // Away from the store page, an owned box shows no efficiency.
  bool isItStoreVersion = false;
  Ref<Label> jarPercentageText, efficiencyText;
  std::string jarPercentageStringData, efficiencyStringData;

 private:
  void SetJarPercentageText(int percentage);
  void SetEfficiencyText(int percentage);

  // 1 for the small one, as the record's owned boxes count them.
  int box_ = 1;
};
