#pragma once

#include "engine/scene/Component.h"

class Animator;
class SpriteMask;

// One view of the chef: beside the board, or on the win or the lose popup.
class DumoController : public Component {
 public:
  Node parentObject;
  // Has a state for each DumoAnimationState.
  Ref<Animator> animator;
  // The mask that frames the chef. Only the view beside the board has one.
  Ref<SpriteMask> backgroundSpriteMask;
  // Whether this is the view that should animate; see DumoManager::UpdateActiveDumo.
  bool isActive = false;
};
