#pragma once

#include <vector>

#include "engine/core/Ref.h"

class TileController;

// A handle to one cell of the board.
using Tile = Ref<TileController>;
using Tiles = std::vector<Tile>;
