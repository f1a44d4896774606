#pragma once

#include <array>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "game/data/BoardTypes.h"
#include "game/level/data/LevelTargetProperty.h"

// Cells by their index in a BoardView, in the order that a finger visits them.
using Chain = std::vector<int>;

// What the game screen shows of a level, copied out so that a player can think about it and change nothing. It holds
// nothing hidden: no spawn table and no order that is still to come.
struct BoardView {
  struct Cell {
    // A food that has yet to fall in is Unknown.
    enum class Kind { Gap, Food, Obstacle, Ash, Unknown };
    Kind kind = Kind::Gap;
    FoodType food = FoodType::Meat;
    ObstacleType obstacle = ObstacleType::Fire;
    bool frozen = false, hologram = false;
    // A tutorial keeps it out of reach.
    bool dark = false;
    // The same for the cells of one obstacle.
    int owner = -1;
    Vec2 screen{0};

    bool IsPlain() const { return kind == Kind::Food && !frozen && !hologram; }
    bool CanChain() const { return IsPlain() && !dark; }
  };

  struct Card {
    std::array<int, EnumCount<FoodType>()> needs{};
    // Takes any number of its food.
    bool combo = false;
    int patience = 0;
    bool pressable = false;
    Node button;
  };

  static BoardView Look();

  int columns = 0, rows = 0;
  std::vector<Cell> cells;  // row by row from the lower left
  std::vector<Card> cards;
  // Each `amount` is what is left.
  std::vector<LevelTargetProperty> goals;
  Chain chain;
  int shortest = 0, longest = 0;

  // The first four are the sides. Beyond the edge stands -1.
  std::array<int, 8> Around(int cell) const;
  // The board once the chain's foods have gone and the rest have fallen.
  BoardView After(const Chain& served) const;
  // Whether a tutorial has lit only a few cells.
  bool IsGuided() const;
};
