#include "game/foundation/loading/IntroMenu.h"

#include "engine/core/Runtime.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/meta/map/HeartGate.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "platform/Device.h"

using namespace PlayerPrefKey;

void IntroMenu::OnStart() {
  Service<Device>().SetTargetFrameRate(60);
  Service<Device>().KeepScreenAwake();
  StartRoutine(Leave());
  StartRoutine(ReportScreen());
}

Routine IntroMenu::ReportScreen() {
  co_await Until([] { return FirebaseDatabaseManager::Instance->IsCompletedInitialize; });
  AnalyticsManager::Instance->Screen("Loading", "Loading");
}

Routine IntroMenu::Leave() {
  co_await Seconds(fakeWaitTime);
  if (!Prefs::Has(IS_IT_FIRST_PLAY)) Prefs::SetInt(IS_IT_FIRST_PLAY, 1);
  const bool isFirstPlay = Prefs::GetInt(IS_IT_FIRST_PLAY) > 0;
  if (!isFirstPlay || Prefs::Has(LAST_ENTERED_LEVEL)) Prefs::SetInt(LAST_ENTERED_LEVEL, 0);
  if (!isFirstPlay) {
    SceneTransitionManager::Instance->Transition(TransitionStates::IntroToMain);
    co_return;
  }
  // A sign-in comes back through the intro, and an earlier choice of level must not outlive it.
  LevelHolder::Get() = {};
  LevelHolder::Get().SelectedLevel = 1;
  // A player who has played on another phone may have no heart left, which only the record from the cloud tells.
  co_await Until(
      [] { return FirebaseDatabaseManager::Instance->IsCompletedLoad && HeartManager::Instance->IsReady(); });
  HeartGate::StartLevel();
}
