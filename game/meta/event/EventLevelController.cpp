/*
 * A tapped button records its event and level in LevelHolder before the level popup opens, and its
 * scores are found by the same event name.
 */
#include "game/meta/event/EventLevelController.h"

#include "game/foundation/panels/PanelManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/meta/event/GameEventManager.h"

void EventLevelController::Choose() {
  LevelHolder::Get().SelectEventLevel(buttonEventName, levelID);
  PanelManager::Instance->OpenPopup(PanelPopupType::LevelSelect);
}

std::vector<int> EventLevelController::BestScores() const { return GameEventManager::Scores(buttonEventName); }
