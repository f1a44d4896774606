#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/meta/store/LimitedTimeIAPOffer.h"

// Looks at the remote offers once, shortly after the start. A valentine offer that is running, and that the player has
// not bought, opens its popup in the first scene that has one.
class LimitedTimeOffer : public Component {
 public:
  static inline Ref<LimitedTimeOffer> Instance;

  void OnCreate() override { KeepFirstInstance(Instance); }
  void OnStart() override;

  void Load();
  bool IsLoaded() const { return isLoaded_; }
  // The first of that kind that is running, else the first that has ended.
  std::optional<LimitedTimeIAPOffer> GetOffer(OfferType type) const;

  // Those that are fit to be shown.
  std::vector<LimitedTimeIAPOffer> offers;

 private:
  bool IsValentineDue() const;
  Routine OpenPopup();
  Routine FollowTheRecord();
  Routine TakeOverEarlierPurchase();

  bool isLoaded_ = false;
};
