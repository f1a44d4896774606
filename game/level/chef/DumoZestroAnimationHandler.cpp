/*
 * Moves the three arm parts between two states together: masked on the default layer, or unmasked
 * on the top layer.
 */
#include "game/level/chef/DumoZestroAnimationHandler.h"

#include "engine/render/Drawable.h"

// A toggle despite its name: the upper arm's present mask stands for the whole arm.
void DumoZestroAnimationHandler::SetMaskInside() { PlaceArm(upperArm->maskInteraction == MaskInteraction::None); }

void DumoZestroAnimationHandler::DisableArmMask() { PlaceArm(true); }

void DumoZestroAnimationHandler::DisableArm() {
  // Resets the toggle too, so the next SetMaskInside takes the arm out.
  DisableArmMask();
  for (const auto& part : {hand, upperArm, lowerArm}) part->SetEnabled(false);
}

void DumoZestroAnimationHandler::PlaceArm(bool isInside) {
  for (const auto& part : {hand, upperArm, lowerArm}) {
    part->maskInteraction = isInside ? MaskInteraction::InsideMask : MaskInteraction::None;
    part->sortingLayer = isInside ? SortingLayer::Default : SortingLayer::TopLayer;
  }
}
