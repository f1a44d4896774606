#pragma once

#include "engine/core/Random.h"
#include "tools/playtest/players/BoardView.h"

class Phone;

// Uses one of the power-ups that the bar offers for free, on cells picked by whim. Answers false when there is none.
bool UseAnOwnedPowerUp(Phone& phone, const BoardView& view, RandomGenerator& whim);
