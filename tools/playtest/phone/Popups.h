#pragma once

#include "engine/scene/SceneObject.h"
#include "game/data/ScreenTypes.h"

class Phone;

// The screens that stand over a scene.
namespace Popups {

// The screen's object while it is open, else none.
Node Open(PanelPopupType type);
Node Open(PanelType type);
// Waits for it to open. None when it does not.
Node Await(Phone& phone, PanelPopupType type, float mostSeconds = 10);

// The buttons that a tap would reach now, under `root` or anywhere.
std::vector<Node> Buttons(const Node& root = {});
// Taps the button of that name on the popup.
bool Tap(Phone& phone, PanelPopupType type, std::string_view buttonName);

}  // namespace Popups
