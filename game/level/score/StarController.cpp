/*
 * Filling enables the animator before playing a clip on it, and unfilling switches off both
 * animator and image; either way the chef is given an animation to play.
 */
#include "game/level/score/StarController.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/level/chef/DumoManager.h"

void StarController::FillStar() {
  fillImage->SetEnabled(true);
  animator->SetEnabled(true);
  animator->Play("Base Layer.StarFilling");
  DumoManager::Instance->PlayAnimation(DumoAnimationState::Clapping, true, 2);
}

void StarController::UnFillStar() {
  animator->SetEnabled(false);
  fillImage->SetEnabled(false);
  DumoManager::Instance->PlayAnimation(DumoAnimationState::NoNoNo, true, 1);
}
