/*
 * Places the map and its two marks on the reached level before the popup opens, and puts GameType
 * back to Main when it closes.
 */
#include "game/meta/event/ValentinesDayMapPopupPanel.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollView.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/data/LevelManager.h"
#include "game/meta/event/EventLevelController.h"
#include "game/meta/event/GameEventManager.h"
#include "game/meta/map/MapMoverManager.h"

void ValentinesDayMapPopupPanel::Open() {
  // A map that is already open keeps the player's scroll position.
  if (!IsOpen()) ShowReachedLevel();
  PanelPopupController::Open();
}

void ValentinesDayMapPopupPanel::Close() {
  LevelHolder::Get().GameType = GameType::Main;
  PanelPopupController::Close();
}

void ValentinesDayMapPopupPanel::ShowReachedLevel() const {
  const auto& buttons = LevelManager::Instance->valentinesLevelControllerList;
  // No scores give the first button, and 11 scores with ten buttons give the last, at index 9. The
  // list must hold at least one button.
  const size_t reached = std::clamp<size_t>(GameEventManager::Scores().size(), 1, buttons.size());
  const Node& button = buttons[reached - 1]->buttonRect;
  scrollView->SetNormalizedPosition(MapMoverManager::PositionThatCentres(*scrollView, scrollView->Object(), button));
  for (const Node& sign : {currentLevelLight, currentLevelMarker}) sign->SetPosition(button->Position());
}
