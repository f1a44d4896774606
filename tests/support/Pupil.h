#pragma once

#include <vector>

#include "engine/core/Random.h"
#include "game/board/tile/Tile.h"
#include "tools/playtest/phone/Phone.h"

// A new player. They do what the hand shows, read the cards when there is no hand, and use nothing but touches.
class Pupil {
 public:
  explicit Pupil(Phone& phone) : phone_(phone) {}

  static bool SeesHand();
  // Watches one round of the hand and copies it: a drag over its cells, or a tap on its card.
  void FollowHand();
  // Makes the next useful move, if there is one yet. Otherwise waits a moment.
  void Move();
  // Moves until the condition holds, and answers whether it came to.
  bool PlayUntil(const std::function<bool()>& condition, int mostMoves = 400);
  // Taps and swipes at random, on the board and above it, short of the buttons that leave or skip.
  void Fumble(RandomGenerator& chance, int touches);

  void Thread(const Tiles& cells);
  void Thread(const std::vector<Vec2>& coordinates);
  void TapCard(size_t index);

 private:
  bool ServeAnOrder();

  Phone& phone_;
};
