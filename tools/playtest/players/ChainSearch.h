#pragma once

#include "engine/core/Random.h"
#include "tools/playtest/players/BoardView.h"

// Ways to find chains on a board that has been looked at.
namespace ChainSearch {

// The chains from `start`, of at most `longest` foods, that would be perfect for the card. On a board full of one food
// there are too many, and only the first few hundred are looked at.
std::vector<Chain> Perfect(const BoardView& view, const BoardView::Card& card, int start, int longest);
bool CanServe(const BoardView& view, const BoardView::Card& card);

// A chain of exactly that length, whatever its foods; empty when the board has none.
Chain Any(const BoardView& view, int length, RandomGenerator& random);

// How many foods of the chain the card has no use for, plus those that it would still lack.
int Mistakes(const BoardView& view, const Chain& chain, const BoardView::Card& card);

}  // namespace ChainSearch
