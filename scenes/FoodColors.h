#pragma once

#include <map>

#include "engine/core/Math.h"
#include "game/data/BoardTypes.h"

// The colour that stands for each food: its juice, its box, its trail and the light behind its order.
inline std::map<FoodType, Color> FoodColors() {
  using enum FoodType;
  return {{Meat, Color::Hex(0xCE4640)},   {Onion, Color::Hex(0xB552C6)},   {Tomato, Color::Hex(0xEE3E28)},
          {Pepper, Color::Hex(0x2C9C38)}, {Joker, Color::Hex(0xFFE53D)},   {Bread, Color::Hex(0xE5963A)},
          {Cheese, Color::Hex(0xFFCB2B)}, {Lettuce, Color::Hex(0xA4E04C)}, {Meatball, Color::Hex(0x8E4C28)}};
}
