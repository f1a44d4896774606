#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/data/BoardTypes.h"

class Animator;
class Canvas;
class Image;

// The skewer that lies above the board, out from under the player's finger. It shows the chain's foods in their order,
// and a notch for each one that still fits.
class VrellDisplay : public Component {
 public:
  struct Slot {
    Node place, notch;
    Ref<Image> food;
    Ref<Animator> animator;
  };

  // From the handle to the tip. A longer chain shows only its beginning.
  std::vector<Slot> slots;
  // Is stretched to hold the level's slots, at this spacing as long as there is room.
  Node shaft;
  float widestSpacing = 0, longestShaft = 0;
  Ref<Animator> animator;
  // With food on it, the skewer stands above the focus overlay.
  Ref<Canvas> canvas;
  int emptyOrder = 0, ladenOrder = 0;

  void SetCapacity(int capacity);
  void Show(const std::vector<FoodType>& foods);
  // Sends the skewer off; an empty one takes its place.
  void Serve();
};
