/*
 * Serves the power-up bar and holds the start and end that the three power-ups share. UsePowerUp
 * passes a press to the right power-up, which does its work between BeginFlow and EndFlow, with
 * input off in between. Amounts change through the button's controller, which saves them, and
 * Prepare then redraws the button.
 */
#include "game/board/powerups/PowerUpManager.h"

#include "engine/core/EnumNames.h"
#include "game/board/grid/GridManager.h"
#include "game/board/powerups/PowerUpController.h"
#include "game/level/flow/GameManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/services/analytics/AnalyticsManager.h"

void PowerUpManager::PreparePowerUps() {
  for (const auto& button : powerUpControllerList) button->Prepare();
}

void PowerUpManager::SetInteractablePowerUps(bool active) {
  for (const auto& button : powerUpControllerList) button->SetInteractable(active);
}

// Gives null if the bar has no button of this type. The amount methods use the result directly, so
// they need a type that is on the bar.
Ref<PowerUpController> PowerUpManager::GetPowerUpController(PowerUpType powerUpType) const {
  const auto found = std::ranges::find(powerUpControllerList, powerUpType, &PowerUpController::powerUpType);
  return found == powerUpControllerList.end() ? nullptr : *found;
}

const std::vector<int>& PowerUpManager::PowerUpUnlockLevels() { return RemoteManager::Instance->PowerUpUnlockLevel; }

int PowerUpManager::GetUnlockLevel(PowerUpType type) {
  const std::vector<int>& levels = PowerUpUnlockLevels();
  // A type beyond the list shares the last level: with levels 5 and 9, index 2 gives 9. An empty
  // list makes at() throw.
  return levels.at(std::min(Index(type), levels.size() - 1));
}

void PowerUpManager::IncreasePowerUpAmount(PowerUpType powerUpType, int increaseAmount) {
  const Ref<PowerUpController> button = GetPowerUpController(powerUpType);
  button->SetAmount(button->Amount() + increaseAmount);
  button->Prepare();
}

void PowerUpManager::DecreasePowerUpAmount(PowerUpType powerUpType, int decreaseAmount) {
  IncreasePowerUpAmount(powerUpType, -decreaseAmount);
  if (decreaseAmount > 0) AnalyticsManager::Instance->SubtractPowerup(powerUpType);
}

void PowerUpManager::UsePowerUp(PowerUpType powerUpType) {
  if (GameManager::Instance->IsInputLocked() || GridManager::Instance->IsConverting()) return;
  lastClickedPowerUpType = powerUpType;
  switch (powerUpType) {
    case PowerUpType::Mouth:
      return PowerUp_Mouth();
    case PowerUpType::Pan:
      return PowerUp_Pan();
    case PowerUpType::MagicHat:
      return PowerUp_MagicHat();
  }
  ThrowOutOfRange("powerUpType", powerUpType);
}

void PowerUpManager::BeginFlow() {
  // Otherwise the last power-up's delayed EndTutorial could end the explanation of this one.
  afterword_.Stop();
  isFlowRunning_ = true;
  GameManager::Instance->SetInteractionsActiveness(false, false);
}

void PowerUpManager::EndFlow(bool powerUpActive) {
  isFlowRunning_ = false;
  // The Pan passes false and leaves the bar off until its afterword; the Mouth and the hat pass
  // true.
  GameManager::Instance->SetInteractionsActiveness(true, powerUpActive);
}

void PowerUpManager::ReportUse(PowerUpType type) { AnalyticsManager::Instance->Event("powerup_used", EnumName(type)); }
