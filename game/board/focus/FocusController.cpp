/*
 * Shows or hides the cut-out by switching its sprite mask.
 */
#include "game/board/focus/FocusController.h"

#include "engine/render/SpriteRenderer.h"

void FocusController::SetMask(bool active) { mySpriteMask->SetEnabled(active); }
