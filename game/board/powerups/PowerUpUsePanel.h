#pragma once

#include "game/foundation/panels/PanelPopupController.h"

class Animator;
class Button;
class ParticleSystem;
class SpriteMask;
class SpriteRenderer;

// The Mouth's column chooser: the mouth under the board, an arrow on each side of the column, and the two answers.
class PowerUpUsePanel : public PanelPopupController {
 public:
  // Holds all four buttons, and is hidden while the Mouth eats.
  Node arrows;
  // The part of it that follows the chosen column.
  Node buttonsParentRect;
  Ref<Button> leftArrowButton, rightArrowButton, confirmButton, cancelButton;

  Node mouthUseObject, targetMouthPosition;
  Ref<Animator> mouthAnimator;
  Ref<SpriteRenderer> mouthSpriteRenderer;
  Ref<SpriteMask> mouthSpriteMask;
  Ref<ParticleSystem> crumbs;

  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::PowerUpUse; }
  void Open() override;
  void Close() override;

  void OnClick_ChangeColumn(bool negative);
  // Hides an arrow that would lead off the board.
  void CheckButtons(int currentSelectedColumn);
  void SetArrows(bool active);
  void SetConfirmationButtonInteractable(bool active);
};
