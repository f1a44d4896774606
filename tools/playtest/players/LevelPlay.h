#pragma once

#include <functional>

#include "tools/playtest/players/Player.h"

class Phone;

// Plays the level that is on the screen, by touches alone, and never buys anything.
class LevelPlay {
 public:
  enum class Ending { None, Won, Lost, Stuck };

  LevelPlay(Phone& phone, Player& player) : phone_(phone), player_(player) {}

  // Called with the board each time that input has come back.
  std::function<void(const BoardView&)> beforeMove;

  // Ends with the win or the lose popup open, unless the level can be neither played on nor ended.
  Ending PlayToEnd();
  // Waits for the player's turn and makes one move. Answers the ending instead, once there is one.
  Ending PlayMove();

  static bool IsMyTurn();
  int Serves() const { return serves_; }

 private:
  void TakeTurn();
  bool Thread(const BoardView& view, const Chain& chain);
  bool Serve(const Chain& chain, const Node& card);

  Phone& phone_;
  Player& player_;
  int serves_ = 0, refusals_ = 0;
};
