#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "game/data/BoardTypes.h"

class Animator;
class Button;
class Image;
class Label;
class PowerUpAmountDisplay;

// One button of the power-up bar. It looks locked, used up or usable, and celebrates the level that unlocks it.
class PowerUpController : public Component {
 public:
  PowerUpType powerUpType = PowerUpType::Mouth;
  Ref<Image> outline, powerUpIcon;
  Ref<Button> powerUpButton;
  Ref<PowerUpAmountDisplay> powerUpAmountDisplay;
  Color passiveColor;
  // The padlock, and the level that opens it.
  Node lockObject;
  Ref<Label> unlockLevelText;
  // The large figure of the unlock show and of the Pan's toss.
  Node meshObject;
  Ref<Animator> meshAnimator;

  // The unlock show is due in this level.
  bool isNewlyUnlocked = false;

  int Amount() const;
  void SetAmount(int amount);
  bool IsLocked() const;

  void Prepare();
  void DisablePowerUp(bool isUnlocked);
  void ActivatePowerUp();
  // The interaction switch. No look makes the button pressable while it is off.
  void SetInteractable(bool active);

  void OnClick_PowerUp();
  void OnClick_PowerUp_Plus();

  Routine DoUnlockAnimation();
  void SetUnlockPlayerPrefs() const;
  const char* UnlockClipName() const;
  float GetUnlockAnimationTime() const;
  void PlayUseAnimation();
  void PlayAnimation(std::string_view name);
  void SetAnimatorActiveness(bool active);
  // The figure stands in for the icon.
  void SetMeshActive(bool active);

  // Developer hooks.
  void UNLOCKTEST() { StartRoutine(DoUnlockAnimation()); }
  void IncreasePowerUpAmount();

 private:
  bool IsUnlockAnimationDue() const;
  void ShowLook(bool usable, Sprite badge);
  void ShowInsteadOfIcon(bool show);

  bool isSwitchedOn_ = false;
};
