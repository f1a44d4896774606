/*
 * Finds a scene's panels and popups by the type each one reports and opens or closes the match.
 * OnCreate fills the two lists, and each request scans one of them from the start. The two kinds
 * have separate enums but share the lookup and the call, since both derive from CanvasScreen.
 */
#include "game/foundation/panels/PanelManager.h"

#include "engine/core/EnumNames.h"

namespace {

// Skips empty references. If two screens report the same type, the first in the list wins and the
// other is never reached.
template <class Screen, class Type>
Ref<Screen> FirstOfType(const std::vector<Ref<Screen>>& screens, Type (Screen::*typeOf)() const, Type type) {
  for (const auto& screen : screens) {
    if (screen && std::invoke(typeOf, *screen) == type) return screen;
  }
  return {};
}

// The pointer names the base method, but the call is virtual, so a popup's own Close runs with its
// analytics report.
void Call(const Ref<CanvasScreen>& screen, void (CanvasScreen::*operation)(), const std::string& typeName) {
  if (screen) {
    std::invoke(operation, *screen);
  } else {
    Log::Error("PanelManager => This scene has no {} screen", typeName);
  }
}

}  // namespace

void PanelManager::OnCreate() {
  Instance = this;
  panelControllerList = Object()->GetAllInChildren<PanelController>();
  panelPopupControllerList = Object()->GetAllInChildren<PanelPopupController>();
}

void PanelManager::Open(PanelType type) { Call(ReachPanel(type), &CanvasScreen::Open, EnumName(type)); }

void PanelManager::Close(PanelType type) { Call(ReachPanel(type), &CanvasScreen::Close, EnumName(type)); }

void PanelManager::OpenPopup(PanelPopupType type) { Call(ReachPopupPanel(type), &CanvasScreen::Open, EnumName(type)); }

void PanelManager::ClosePopup(PanelPopupType type) {
  Call(ReachPopupPanel(type), &CanvasScreen::Close, EnumName(type));
}

Ref<PanelController> PanelManager::ReachPanel(PanelType type) const {
  return FirstOfType(panelControllerList, &PanelController::PanelType, type);
}

Ref<PanelPopupController> PanelManager::ReachPopupPanel(PanelPopupType type) const {
  return FirstOfType(panelPopupControllerList, &PanelPopupController::PanelPopupType, type);
}
