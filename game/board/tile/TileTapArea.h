#pragma once

#include "game/board/tile/TileController.h"

// The corners of a cell. A drag feels only the circle in a cell's middle, so that a diagonal stroke does not clip the
// cells beside it; a press counts anywhere in the square.
class TileTapArea : public Component, public PointerHandler {
 public:
  Tile myTile;

  void HandlePointerDown(const PointerEvent& event) override { myTile->HandlePointerDown(event); }
  void HandlePointerUp(const PointerEvent& event) override { myTile->HandlePointerUp(event); }
  void HandlePointerExit(const PointerEvent& event) override { myTile->HandlePointerExit(event); }
};
