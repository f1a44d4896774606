/*
 * Puts an analytics report, made of the popup's type name and the active scene's name, in front of
 * the base class's closing.
 */
#include "game/foundation/panels/PanelPopupController.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/Scenes.h"
#include "game/services/analytics/AnalyticsManager.h"

void PanelPopupController::Close() {
  if (PanelPopupType() != PanelPopupType::DialogBox) {
    AnalyticsManager::Instance->PopUpClosed(EnumName(PanelPopupType()), Scenes::ActiveName());
  }
  CanvasScreen::Close();
}
