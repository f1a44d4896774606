/*
 * Passes the player's answer to the NotificationManager and shows the resulting state. The label
 * is filled by a routine that first waits for the manager, so this component may start before it.
 */
#include "game/playerdata/settings/NotificationQuestion.h"

#include "engine/render/Canvas.h"
#include "engine/ui/Label.h"
#include "game/services/notifications/NotificationManager.h"

void NotificationQuestion::OnStart() { StartRoutine(ShowState()); }

Routine NotificationQuestion::ShowState() {
  co_await Until([] { return static_cast<bool>(NotificationManager::Instance); });
  stateText->SetKey(NotificationManager::Instance->isUserPermitted ? "Settings_On" : "Settings_Off");
}

// Without a manager the question stays hidden, since an answer is handed straight to it.
void NotificationQuestion::Open() { question->SetEnabled(static_cast<bool>(NotificationManager::Instance)); }

void NotificationQuestion::Close() { question->SetEnabled(false); }

void NotificationQuestion::OnClick_Answer(bool accepted) {
  NotificationManager::Instance->RequestResult(accepted);
  Close();
  StartRoutine(ShowState());
}
