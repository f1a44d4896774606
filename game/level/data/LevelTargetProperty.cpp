/*
 * Matches a collected food against one goal, with stricter rules for a named food than for a
 * state.
 */
#include "game/level/data/LevelTargetProperty.h"

bool LevelTargetProperty::TakesFood(FoodType food, bool frozen, bool hologram) const {
  switch (levelTargetType) {
    case LevelTargetType::Empty:
      // The ice-only goal of one food; a hologram state is ignored.
      return foodType == food && isFrozen && frozen;
    case LevelTargetType::Food:
      return foodType == food && isFrozen == frozen && isHologram == hologram;
    case LevelTargetType::Block:
      return (isFrozen && frozen) || (isHologram && hologram);
    default:
      return false;
  }
}
