#pragma once

#include <optional>

#include "engine/core/Random.h"
#include "tools/playtest/players/BoardView.h"

// Decides moves from what the screen shows. The careful player weighs every chain against the goals and looks one
// move ahead. The casual one glances at part of the board, sees only short chains, and now and then slips.
class Player {
 public:
  enum class Kind { Careful, Casual };
  struct Move {
    Chain chain;
    size_t card = 0;
    bool perfect = false;
  };

  Player(Kind kind, uint64_t seed) : kind_(kind), random_(seed * 7919 + 1) {}

  // None when no chain can be served at all. After a refused serve anybody looks again with care, at another card.
  std::optional<Move> Choose(const BoardView& view, int refusals);
  bool WantsPowerUp(const std::optional<Move>& otherwise);
  RandomGenerator& Whim() { return random_; }

 private:
  std::optional<Move> FollowGuide(const BoardView& view);
  static std::optional<Move> Plan(const BoardView& view, std::optional<size_t> onlyCard);
  std::optional<Move> Glance(const BoardView& view);
  std::optional<Move> ServeWrongly(const BoardView& view, int tries);

  Kind kind_;
  RandomGenerator random_;
};
