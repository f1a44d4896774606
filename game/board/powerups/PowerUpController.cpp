/*
 * Decides how one power-up's button looks and what a press on it does. Prepare chooses the look
 * from the lock, the level and the saved amount, and ShowLook paints it. SetInteractable stores
 * the bar's switch, which the looks chosen later respect. DoUnlockAnimation puts the large figure
 * in the icon's place for the length of its clip, then leaves a mark in Prefs so that the show is
 * not due again.
 */
#include "game/board/powerups/PowerUpController.h"

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/board/focus/FocusManager.h"
#include "game/board/powerups/PowerUpAmountDisplay.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/flow/GameManager.h"
#include "game/level/tutorial/TutorialManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/save/DataManager.h"

namespace {

// By PowerUpType.
constexpr std::array<const char*, 3> kUnlockKeys{PlayerPrefKey::POWERUP_MOUTH_UNLOCK_ANIMATION,
                                                 PlayerPrefKey::POWERUP_PAN_UNLOCK_ANIMATION,
                                                 PlayerPrefKey::POWERUP_HAT_UNLOCK_ANIMATION};
constexpr std::array kUnlockClips{"PowerUp_Mouth_Unlocked", "PowerUp_Pan_Unlocked", "PowerUp_Hat_Unlocked"};

bool IsFirstPlayLevel() { return TutorialManager::Instance->IsExistsInCurrentLevel().Is(TutorialType::FirstPlay); }

}  // namespace

int PowerUpController::Amount() const { return DataManager::Record().powerUpAmounts.at(Index(powerUpType)); }

void PowerUpController::SetAmount(int amount) {
  DataManager::Record().powerUpAmounts.at(Index(powerUpType)) = amount;
  // The amount lives in the player's record, not in this component, so each change is saved at
  // once.
  DataManager::Instance->Save();
}

void PowerUpController::IncreasePowerUpAmount() { PowerUpManager::Instance->IncreasePowerUpAmount(powerUpType, 5); }

bool PowerUpController::IsLocked() const {
  // The level being played counts even before it is recorded as reached: with an unlock level of
  // 10, 9 reached and 10 in play, the power-up is open.
  const int furthest = std::max(DataManager::User().ReachedLevel(), GameManager::Instance->currentLevel);
  return PowerUpManager::Instance->powerUpLockCheck && furthest < PowerUpManager::GetUnlockLevel(powerUpType);
}

void PowerUpController::Prepare() {
  if (IsLocked() || (PowerUpManager::Instance->powerUpLockCheck && IsFirstPlayLevel())) return DisablePowerUp(false);
  // Both flags are only raised here. DoUnlockAnimation lowers isNewlyUnlocked.
  if (IsUnlockAnimationDue()) GameManager::Instance->showPowerUpUnlockAnimation = isNewlyUnlocked = true;
  Amount() > 0 ? ActivatePowerUp() : DisablePowerUp(true);
}

bool PowerUpController::IsUnlockAnimationDue() const {
  const int unlockLevel = PowerUpManager::GetUnlockLevel(powerUpType);
  const int reached = DataManager::User().ReachedLevel();
  // The Pan and the hat catch up on a replay; the Mouth does not.
  const bool isReached = powerUpType == PowerUpType::Mouth ? reached == unlockLevel : reached >= unlockLevel;
  // The mark in Prefs limits the show to one run. Say the unlock level is 12, the player has
  // reached 15 and replays 12: the Pan's show is due while its mark is 0, the Mouth's is not.
  return isReached && GameManager::Instance->currentLevel == unlockLevel && !LevelHolder::Get().IsEvent() &&
         Prefs::GetInt(kUnlockKeys.at(Index(powerUpType))) == 0;
}

void PowerUpController::DisablePowerUp(bool isUnlocked) {
  // The empty sprite of a locked power-up also makes ShowLook hide the buy button, so no plus is
  // offered.
  ShowLook(false, isUnlocked ? SpriteManager::Instance->spriteData.powerUpCountPlusBackground : Sprite());
  powerUpButton->SetInteractable(isSwitchedOn_ && !IsLocked() && IsFirstPlayLevel());
}

void PowerUpController::ActivatePowerUp() {
  ShowLook(true, SpriteManager::Instance->GetPowerUpCountBackground(powerUpType));
  powerUpButton->SetInteractable(isSwitchedOn_);
}

void PowerUpController::ShowLook(bool usable, Sprite badge) {
  outline->SetEnabled(usable);
  powerUpIcon->color = usable ? kWhite : passiveColor;
  // The padlock follows IsLocked and not the look asked for, so an unlocked power-up with none
  // left is dimmed without a padlock.
  lockObject->SetActive(IsLocked());
  unlockLevelText->SetNumber(PowerUpManager::GetUnlockLevel(powerUpType));

  PowerUpAmountDisplay& display = *powerUpAmountDisplay;
  display.amountBackgroundImage->sprite = badge;
  display.amountText->SetNumber(Amount());
  display.amountText->SetEnabled(usable);
  // The badge overlaps the button, so it takes touches only as a plus.
  display.buyButton->Object()->SetActive(badge && !usable);
}

void PowerUpController::SetInteractable(bool active) {
  // Kept because Prepare may choose a new look while the bar is off, and that look must not make
  // the button pressable.
  isSwitchedOn_ = active;
  powerUpButton->SetInteractable(active && !IsLocked());
  powerUpAmountDisplay->buyButton->SetInteractable(active);
}

void PowerUpController::OnClick_PowerUp() {
  // None left leads to the store. A negative amount matches neither branch, so the press does
  // nothing.
  if (Amount() == 0) {
    OnClick_PowerUp_Plus();
  } else if (Amount() > 0 && !IsLocked()) {
    PowerUpManager::Instance->UsePowerUp(powerUpType);
  }
}

void PowerUpController::OnClick_PowerUp_Plus() { PanelManager::Instance->OpenPopup(PanelPopupType::PowerUpStore); }

Routine PowerUpController::DoUnlockAnimation() {
  DisablePowerUp(false);
  ShowInsteadOfIcon(true);
  PlayAnimation(UnlockClipName());
  DialogHandler::Instance->PowerUpUnlock(powerUpType);
  // The wait is read from the clip, so a longer or shorter clip needs no change here.
  co_await Seconds(GetUnlockAnimationTime());
  isNewlyUnlocked = false;
  // Written only after the clip has run, so a show that is cut short stays due.
  SetUnlockPlayerPrefs();
  ShowInsteadOfIcon(false);
  ActivatePowerUp();
}

// Focus, figure and badge change together. Each call with true needs a later one with false, or
// the focus stays on and the badge hidden.
void PowerUpController::ShowInsteadOfIcon(bool show) {
  FocusManager::Instance->SetFocus(show, show);
  FocusManager::Instance->FocusPowerUpMesh(show);
  SetMeshActive(show);
  powerUpAmountDisplay->Object()->SetActive(!show);
}

void PowerUpController::SetMeshActive(bool active) {
  meshObject->SetActive(active);
  powerUpIcon->SetEnabled(!active);
}

void PowerUpController::SetUnlockPlayerPrefs() const { Prefs::SetInt(kUnlockKeys.at(Index(powerUpType)), 1); }

const char* PowerUpController::UnlockClipName() const { return kUnlockClips.at(Index(powerUpType)); }

float PowerUpController::GetUnlockAnimationTime() const { return meshAnimator->ClipLength(UnlockClipName()); }

void PowerUpController::PlayUseAnimation() {
  SetMeshActive(true);
  SetAnimatorActiveness(true);
  // Only the Pan has a clip for its use. TossPan plays the way back and then hides the figure.
  if (powerUpType == PowerUpType::Pan) PlayAnimation("PowerUp_Pan_Use");
}

void PowerUpController::PlayAnimation(std::string_view name) {
  // Enabled before Play, because TossPan leaves the animator switched off when it ends.
  SetAnimatorActiveness(true);
  meshAnimator->Play(name);
}

void PowerUpController::SetAnimatorActiveness(bool active) { meshAnimator->SetEnabled(active); }
