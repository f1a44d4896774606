/*
 * Opens the wheel's popup and restarts the chasing lights, or does nothing at all, not even report
 * the click, when offline.
 */
#include "game/meta/wheel/LuckySpinPanel.h"

#include "engine/core/Runtime.h"
#include "game/meta/wheel/LuckySpinLightDisplay.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "platform/Device.h"

void LuckySpinPanel::Open() {
  if (!Service<Device>().IsNetworkReachable()) return;
  AnalyticsManager::Instance->BtnClick("Wheel");
  PanelPopupController::Open();
  luckySpinLightDisplay->ActivateSpinningLights();
}
