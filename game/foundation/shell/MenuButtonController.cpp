/*
 * Passes a press on to the page bar and plays the button's look when the bar calls back.
 */
#include "game/foundation/shell/MenuButtonController.h"

#include "game/foundation/effects/PlayOrEnable.h"
#include "game/foundation/shell/MenuButtonManager.h"

// The enum's value serves as the page index, so its order must match the pages.
void MenuButtonController::OnClick_Button() { MenuButtonManager::Instance->ChangePage(static_cast<int>(buttonType)); }

void MenuButtonController::Selected() { PlayOrEnable(*myAnimator, "Selected"); }

void MenuButtonController::Unselected() { myAnimator->Play("Unselected"); }
