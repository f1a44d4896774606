#pragma once

#include "tools/playtest/players/BoardView.h"

// What a move is worth to a player, where one food for a goal is 1.
namespace Worth {

// What a perfect serve of the chain collects and opens at once.
float OfServe(const BoardView& view, const Chain& chain);
// What it leaves behind: holograms that meet, customers who can be served next, and those who will walk out.
float OfAftermath(const BoardView& view, const Chain& chain, size_t servedCard);

}  // namespace Worth
