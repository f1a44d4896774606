/*
 * Draws the wheel's slots, picks a prize by weight and turns the wheel until that prize is at the
 * pointer. The daily click and the event raised after an ad both end in SpinWheel, which starts
 * Spin unless a turn is under way; the click also starts the wait. Spin settles the prize before
 * it awaits TurnTo, so the animation has no say in what is won. OnStart has to fill
 * randomPrizeList before any spin.
 */
#include "game/meta/wheel/LuckySpin.h"

#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/foundation/tween/Tween.h"
#include "game/meta/wheel/LuckySpinLightDisplay.h"
#include "game/meta/wheel/LuckySpinPrizeDisplayController.h"
#include "game/meta/wheel/LuckySpinSelector.h"
#include "game/meta/wheel/LuckySpinWonDisplay.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"

namespace {

constexpr std::chrono::hours kWait{24};
constexpr float kFullTurn = 360;
constexpr float kSecondsToAdmire = 2;

// TurnTo applies this twice: a quarter of the way through, 0.25 becomes 0.156 and then 0.066, so
// the wheel gathers speed and slows down gently.
float SmoothStep(float x) { return x * x * (3 - 2 * x); }

// The pins stand between the slots.
int PinsPassed(float angle) { return static_cast<int>(std::floor(angle / LuckySpin::anglePerPrize + 0.5f)); }

}  // namespace

bool LuckySpin::IsAvailable(ConsumeType type) {
  const auto powerUp = PowerUpOf(type);
  return !powerUp || DataManager::User().ReachedLevel() >= RemoteManager::Instance->PowerUpUnlockLevel[Index(*powerUp)];
}

// The result refers into `list` itself, which Spin needs to work out the slot. At least one prize
// has to be available, which is why LuckySpinPrizeData::Load limits the number of power-ups.
const LuckySpinPrizeInfo& LuckySpin::GetValue(const std::vector<LuckySpinPrizeInfo>& list) {
  std::vector<std::pair<const LuckySpinPrizeInfo*, float>> weights;
  for (const LuckySpinPrizeInfo& prize : list) {
    if (IsAvailable(prize.consumeType)) weights.emplace_back(&prize, prize.prizeWeight);
  }
  const LuckySpinPrizeInfo& won = *Extension::GetValue(weights);
  Log::Info("You won: {}!", EnumName(won.consumeType));
  return won;
}

void LuckySpin::OnCreate() {
  if (const std::string& wait = DataManager::Record().spin; !wait.empty()) MyTimer.Load(wait);
}

void LuckySpin::OnEnable() { VaskEventManager::StartListening(events::kSpinWheel, this, &LuckySpin::SpinWheel); }

void LuckySpin::OnDisable() { VaskEventManager::StopListening(events::kSpinWheel, this, &LuckySpin::SpinWheel); }

void LuckySpin::OnStart() {
  randomPrizeList = GetRandomElements(luckySpinPrizeData.luckySpinPrizeInfoList, prizeDisplayControllerList.size());
  for (size_t i = 0; i < randomPrizeList.size(); ++i) {
    prizeDisplayControllerList[i]->PopulatePrizeObject(randomPrizeList[i]);
  }
  luckySpinLightDisplay->ActivateSpinningLights();
}

void LuckySpin::OnClick_SpinWheel() {
  if (MyTimer.IsActive() || isSpinning) return;
  // The prize is granted as the wheel starts to turn: the day's spin and its prize are kept together or not at all.
  DataManager::Instance->SaveOnce([this] {
    MyTimer.Active(kWait);
    DataManager::Record().spin = MyTimer.GetSaveData();
    // Raised after the timer is set, because the button's countdown reads the timer and would
    // otherwise find no wait to show.
    VaskEventManager::TriggerEvent(events::kLuckySpinCounter);
    SpinWheel();
  });
}

void LuckySpin::SpinWheel() {
  if (isSpinning) {
    Log::Info("Already spinning!");
  } else {
    StartRoutine(Spin());
  }
}

void LuckySpin::SetSpinning(bool spinning) {
  isSpinning = spinning;
  closeButton->SetInteractable(!spinning);
}

Routine LuckySpin::Spin() {
  const LuckySpinPrizeInfo& prize = GetValue(randomPrizeList);
  // This stands before the first co_await: a wait ahead of it would move the grant out of the
  // click's SaveOnce.
  luckySpinWonDisplay->Prepare(prize);
  SetSpinning(true);
  luckySpinLightDisplay->ActivateSpinningLights();
  luckySpinSelector->selectorAnimator->SetEnabled(true);

  // The distance from the start of the list is the slot, so `prize` must not be a copy.
  const auto slot = static_cast<float>(&prize - randomPrizeList.data());
  const auto rotations = static_cast<float>(Random::Range(minRotations, maxRotations));
  const auto offCentre = static_cast<float>(Random::Range(5, 15));
  // Slot 2 with 5 rotations and 10 off centre gives 45 * 3 + 360 * 5 + 10 = 1945 degrees in 4.5
  // seconds. Pins are 22.5 degrees from a slot's middle, so the offset never reaches the next
  // slot.
  co_await TurnTo(anglePerPrize * (slot + 1) + kFullTurn * rotations + offCentre, oneCycleTime * rotations);

  luckySpinLightDisplay->ActivateWinningLights();
  luckySpinSelector->Rest();
  co_await Seconds(kSecondsToAdmire);
  // Opened while the spin still counts as running, so the wheel can be neither closed nor spun
  // again before the popup is asked for.
  PanelManager::Instance->OpenPopup(PanelPopupType::LuckySpinWon);
  SetSpinning(false);
}

Routine LuckySpin::TurnTo(float to, float seconds) {
  const float from = prizeWheelTransform->Angles().z + kFullTurn;
  prizeWheelTransform->localAngles.z = from;
  co_await Tween(seconds, Curve::Linear(), [&](float time) {
    const float angle = Lerp(from, to, SmoothStep(SmoothStep(time)));
    const float before = std::exchange(prizeWheelTransform->localAngles.z, angle);
    if (PinsPassed(angle) != PinsPassed(before)) luckySpinSelector->OnPinTouch();
  });
  prizeWheelTransform->localAngles.z = to;
}
