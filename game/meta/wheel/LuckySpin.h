#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/foundation/util/Extension.h"
#include "game/foundation/util/MyTimer.h"
#include "game/meta/wheel/LuckySpinPrizeData.h"

class Button;
class LuckySpinLightDisplay;
class LuckySpinPrizeDisplayController;
class LuckySpinSelector;
class LuckySpinWonDisplay;

// The prize wheel, which turns for free once a day. Its slots are drawn from the prize table when the main menu loads.
// A spin grants its prize first and only then turns the wheel onto it, so closing the game meanwhile loses nothing.
class LuckySpin : public Component {
 public:
  // Slot i lies (i + 1) of these clockwise from the top.
  static constexpr float anglePerPrize = 360.0f / LuckySpinPrizeData::kSlotCount;

  template <class T>
  static std::vector<T> GetRandomElements(std::vector<T> list, size_t count) {
    std::vector<T> picked;
    while (picked.size() < count && !list.empty()) picked.push_back(Extension::Pop(list));
    return picked;
  }
  // A power-up can be won only once it is unlocked.
  static bool IsAvailable(ConsumeType type);
  // One of the available prizes, by weight.
  static const LuckySpinPrizeInfo& GetValue(const std::vector<LuckySpinPrizeInfo>& list);

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  // The daily spin.
  void OnClick_SpinWheel();
  // Any spin; it leaves the wait alone.
  void SpinWheel();

  // Full turns of one spin; the upper bound is never drawn.
  int minRotations = 4, maxRotations = 7;
  float oneCycleTime = 0.9f;
  Ref<LuckySpinSelector> luckySpinSelector;
  Node prizeWheelTransform;
  LuckySpinPrizeData luckySpinPrizeData;
  Ref<LuckySpinLightDisplay> luckySpinLightDisplay;
  Ref<LuckySpinWonDisplay> luckySpinWonDisplay;
  std::vector<Ref<LuckySpinPrizeDisplayController>> prizeDisplayControllerList;
  // Held during a spin, so that the won popup never opens out of nowhere.
  Ref<Button> closeButton;

  bool isSpinning = false;
  // By slot.
  std::vector<LuckySpinPrizeInfo> randomPrizeList;
  // The wait until the next free spin.
  ::MyTimer MyTimer;

 private:
  void SetSpinning(bool spinning);
  Routine Spin();
  Routine TurnTo(float to, float seconds);
};
