/*
 * Finds the screens over a scene and taps their buttons. Tap builds on Await and Await on Open, so
 * an absent manager, a hidden screen and a timeout all end in an empty Node or false.
 */
#include "tools/playtest/phone/Popups.h"

#include "engine/ui/Control.h"
#include "game/foundation/panels/PanelManager.h"
#include "tools/playtest/phone/Phone.h"
#include "tools/playtest/phone/Sight.h"

namespace {

Node IfShown(const Ref<Component>& screen) {
  return screen && Sight::IsShown(screen->Object()) ? screen->Object() : Node();
}

}  // namespace

Node Popups::Open(PanelPopupType type) {
  return PanelManager::Instance ? IfShown(PanelManager::Instance->ReachPopupPanel(type)) : Node();
}

Node Popups::Open(PanelType type) {
  return PanelManager::Instance ? IfShown(PanelManager::Instance->ReachPanel(type)) : Node();
}

Node Popups::Await(Phone& phone, PanelPopupType type, float mostSeconds) {
  // The answer is dropped because Open asks again and gives none after a timeout.
  phone.WaitUntil([&] { return static_cast<bool>(Open(type)); }, mostSeconds);
  return Open(type);
}

std::vector<Node> Popups::Buttons(const Node& root) {
  std::vector<Node> buttons;
  for (const Node& each : root ? std::vector{root} : Scenes::Roots()) {
    for (const auto& control : each->GetAllInChildren<Control>()) {
      if (Sight::CanTap(control->Object())) buttons.emplace_back(control->Object());
    }
  }
  return buttons;
}

bool Popups::Tap(Phone& phone, PanelPopupType type, std::string_view buttonName) {
  const Node popup = Await(phone, type);
  // An empty popup stops here, before Find would be called on it.
  return popup && phone.Tap(popup->Find(buttonName), 10);
}
