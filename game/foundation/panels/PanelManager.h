#pragma once

#include <vector>

#include "game/foundation/panels/PanelController.h"
#include "game/foundation/panels/PanelPopupController.h"

// Opens and closes the screens under its object, which is a scene's root, by their type. There is no queue or stack:
// popups may stand over one another, and the caller decides the order.
class PanelManager : public Component {
 public:
  static inline Ref<PanelManager> Instance;

  // Collected when the manager is created.
  std::vector<Ref<PanelController>> panelControllerList;
  std::vector<Ref<PanelPopupController>> panelPopupControllerList;

  // A type that the scene has no screen for logs an error.
  void Open(PanelType type);
  void Close(PanelType type);
  void OpenPopup(PanelPopupType type);
  void ClosePopup(PanelPopupType type);

  // The first screen of that type, or none.
  Ref<PanelController> ReachPanel(PanelType type) const;
  Ref<PanelPopupController> ReachPopupPanel(PanelPopupType type) const;

  void OnCreate() override;
};
