#pragma once

#include "engine/scene/SceneObject.h"

// Everything that belongs to the board, with its managers and catalogues: the grid, the skewer, the focus overlay, the
// power-up bar, and its popups. It takes the screen from 1000 design pixels down.
//
// The caller wires FocusManager's targetCanvas and orderCanvas; find it with `root->GetInChildren<FocusManager>()`.
void BuildBoard(Node root);
