/*
 * Backs a developers' panel: its handlers switch display aids on and off, trigger game actions
 * through the managers' shared instances, and wipe the save. Toggles keep no flag of their own;
 * they read the state from the object they switch, flip it, then recolour their button to match.
 * At start the slider labels are filled at once, while the button colours wait on a delayed call.
 */
#include "game/playerdata/developer/DebugManager.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/level/chef/DumoManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/score/ScoreManager.h"
#include "game/meta/map/HeartGate.h"
#include "game/playerdata/save/DataManager.h"

void DebugManager::OnStart() {
  // Called by hand so that both labels show their slider's starting value before anyone moves it.
  OnUpdate_Slider_RandomizeHealth();
  OnUpdate_Slider_EatColumnHealth();
  // By then the level has applied the energy-save setting.
  After(1, [this] {
    UpdateButtonColor(imageButtonFps, fpsShower->IsActiveSelf());
    UpdateButtonColor(buttonPostProcess, Camera::Main().postProcessing);
  });
}

void DebugManager::OnClick_DebugButton() { panelTest->SetEnabled(!panelTest->IsEnabled()); }

void DebugManager::Toggle_Fps() {
  fpsShower->SetActive(!fpsShower->IsActiveSelf());
  UpdateButtonColor(imageButtonFps, fpsShower->IsActiveSelf());
}

void DebugManager::Toggle_TileBackground() {
  // A gap never shows a background, so it can neither tell the state nor take it.
  const Tiles tiles = GridManager::Instance->TilesWhere(&TileController::IsTileAvailable);
  if (tiles.empty()) return;
  // The first available tile decides for all, so a mixed board becomes uniform: with the first
  // shown and the second hidden, `shown` is false and both end hidden; the next press shows both.
  const bool shown = !tiles.front()->background->IsLive();
  for (const Tile& tile : tiles) tile->TurnTileBackground(shown);
  UpdateButtonColor(imageButtonTileBackground, shown);
}

void DebugManager::OnClick_FlipFlopPostProcess() {
  Camera& camera = Camera::Main();
  camera.postProcessing = !camera.postProcessing;
  UpdateButtonColor(buttonPostProcess, camera.postProcessing);
}

void DebugManager::OnClick_TestFunction() { OrderManager::Instance->CreateOrderFromData(true, false); }

void DebugManager::OnClick_ButtonScoreUp() { ScoreManager::Instance->ScoreUpForDebug(); }

void DebugManager::OnClick_UpdateVersion() {
  const int version = DataManager::Record().version;
  DataManager::Instance->Save();
  Log::Info("UserFirebaseDatabase Version Updated to => {}", version);
  Log::Info("UserFirebaseDatabase Version Get From UserData => {}", DataManager::User().Version);
}

void DebugManager::OnClick_RestartLevel() { HeartGate::StartLevel(); }

void DebugManager::OnClick_DeleteAllSave() {
  // Both stores are cleared before the restart, so that the level is started after the wipe rather
  // than ahead of it.
  DataManager::Instance->DeleteDataBase();
  Prefs::DeleteAll();
  OnClick_RestartLevel();
}

void DebugManager::OnUpdate_Slider_RandomizeHealth() {
  // The cast drops the fraction rather than rounding, so a slider at 3.9 reads 3.
  textValueReOrder->SetNumber(static_cast<int>(sliderReOrder->Value()));
}

void DebugManager::OnUpdate_Slider_EatColumnHealth() {
  textValueEatColumn->SetNumber(static_cast<int>(sliderEatColumn->Value()));
}

void DebugManager::RunDumoAnimate(DumoAnimationState dumoAnimationState, bool turnBack) {
  DumoManager::Instance->PlayAnimation(dumoAnimationState, turnBack, 1);
}

void DebugManager::OpenPopupPanel(PanelPopupType panelPopupType) { PanelManager::Instance->OpenPopup(panelPopupType); }

void DebugManager::OpenPanel(PanelType panelType) { PanelManager::Instance->Open(panelType); }

void DebugManager::UpdateButtonColor(const Ref<Image>& button, bool active) {
  button->sprite = active ? "ui/button_green" : "ui/button_red";
}
