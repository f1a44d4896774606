#pragma once

#include <array>

enum class Direction { Up, Down, Left, Right, UpRight, UpLeft, DownRight, DownLeft };

// The order of these tables decides the order in which neighbours burn, convert and open.
inline constexpr std::array kAllDirections{Direction::Up,     Direction::Down,      Direction::Left,
                                           Direction::Right,  Direction::DownRight, Direction::DownLeft,
                                           Direction::UpLeft, Direction::UpRight};
inline constexpr std::array kPrimaryDirections{Direction::Up, Direction::Down, Direction::Left, Direction::Right};
