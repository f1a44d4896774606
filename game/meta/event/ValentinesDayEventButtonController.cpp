/*
 * Decides at the menu's start what the event button does. A player below the offered level, or one
 * who comes after the end, sees no button; otherwise the stored progress is first matched with the
 * score list, and only then is a link followed or a newcomer invited. The countdown runs beside
 * either of them. Scores and progress together tell whether the finish panel is due.
 */
#include "game/meta/event/ValentinesDayEventButtonController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/foundation/util/MyTimer.h"
#include "game/level/data/LevelManager.h"
#include "game/meta/event/GameEventManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/playerdata/text/LocalizedArguments.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/links/ProcessDeepLinkManager.h"

namespace {

using std::chrono::days;

constexpr int kFirstOfferedLevel = 5;
// The event's name in links and in reports.
constexpr char kEventTag[] = "valentine2022";
constexpr int kLevelCount = GameEventManager::kValentinesLevelCount;

TimeSpan TimeLeft() { return GameEventManager::Instance->valentinesEventEndDate - Time::Now(); }
int& Progress() { return DataManager::User().valentinesEventBeatLevels; }
void OpenEventMap() { PanelManager::Instance->OpenPopup(PanelPopupType::ValentinesDayMap); }

}  // namespace

void ValentinesDayEventButtonController::OnStart() {
  if (DataManager::User().ReachedLevel() < kFirstOfferedLevel || GameEventManager::HasEnded()) {
    valentinesDayObject->SetActive(false);
    return;
  }
  // True means that the button has been hidden, so neither the map nor the countdown may start
  // after it.
  if (CheckUserCompletedEvent()) return;
  if (ProcessDeepLinkManager::Instance->ActiveDeepLink == kEventTag) {
    StartRoutine(FollowLink());
  } else if (Progress() <= 1) {
    StartRoutine(InviteNewcomer());
  }
  StartRoutine(CountDown());
}

bool ValentinesDayEventButtonController::CheckUserCompletedEvent() {
  const int scoreCount = static_cast<int>(GameEventManager::Scores().size());
  if (scoreCount == 0) return false;
  if (scoreCount > kLevelCount && Progress() == GameEventManager::kRewardCollected) {
    valentinesDayObject->SetActive(false);
    return true;
  }
  // With 11 scores, a progress of 10 or 11 makes the reward due. ShowFinishPanel then stores 11,
  // so the panel returns whenever this check runs again, until collecting sets 12 and the branch
  // above hides the button instead.
  const bool isDue = scoreCount > kLevelCount && Progress() >= kLevelCount;
  if (isDue) {
    ShowFinishPanel(GameEventManager::kRewardDue);
  } else {
    // Four scores store 4. The cap at 11 keeps a longer list from reaching 12, which would count
    // as a reward already collected.
    Progress() = std::min(scoreCount, GameEventManager::kRewardDue);
  }
  DataManager::Instance->Save();
  return isDue;
}

void ValentinesDayEventButtonController::ShowFinishPanel(int progress) const {
  PanelManager::Instance->Open(PanelType::EventFinish);
  valentinesDayObject->SetActive(false);
  Progress() = progress;
}

void ValentinesDayEventButtonController::OnClick_EventButton() {
  AnalyticsManager::Instance->BtnClick(kEventTag);
  OpenEventMap();
}

Routine ValentinesDayEventButtonController::CallAttention() {
  buttonAnimator->SetEnabled(true);
  co_await Seconds(1);
  buttonAnimator->SetEnabled(false);
}

Routine ValentinesDayEventButtonController::FollowLink() {
  co_await CallAttention();
  OpenEventMap();
  // Cleared once the map has been opened, or the next start of the menu would follow the same link
  // again.
  ProcessDeepLinkManager::Instance->ActiveDeepLink.clear();
}

Routine ValentinesDayEventButtonController::InviteNewcomer() {
  co_await Seconds(1);
  co_await CallAttention();
  OpenEventMap();
}

Routine ValentinesDayEventButtonController::CountDown() {
  // With 23 hours left the floor gives 0, so the text in days is skipped and the clock below
  // starts at once. TimeLeft reads the end date afresh on each call, so a remote date that arrives
  // during the countdown takes effect.
  if (const int daysLeft = static_cast<int>(floor<days>(TimeLeft()).count()); daysLeft >= 1) {
    counterText->SetKey(counterLocalizedString, LocalizedArguments{.count = daysLeft});
  }
  while (TimeLeft() >= days(1)) co_await Seconds(10);
  for (;;) {
    const TimeSpan left = TimeLeft();
    // Clamped so that the last text shows zero and not a negative time; the routine ends only
    // after that text is set.
    counterText->SetText(TimeText::FormatDuration(floor<std::chrono::seconds>(std::max(left, TimeSpan::zero()))));
    if (left <= TimeSpan::zero()) co_return;
    co_await Seconds(1);
  }
}

void ValentinesDayEventButtonController::Test_EventCounter_To_Finish() {
  for (EventScoreList& event : DataManager::Record().eventScores) {
    if (event.eventName == kValentinesEvent && std::ssize(event.scores) <= kLevelCount) {
      // Scores already in the list stay, and the missing ones up to 11 become 350. Together with
      // the progress of 10 set below, this is a state that CheckUserCompletedEvent takes as due.
      event.scores.resize(kLevelCount + 1, 350);
    }
  }
  LevelManager::Instance->valentinesReachedLevel = kLevelCount;
  LevelManager::Instance->LoadUserValentinesLevelLock();
  Progress() = kLevelCount;
}

void ValentinesDayEventButtonController::Test_Event_Finished() {
  if (GameEventManager::IsEveryLevelBeaten() && Progress() == kLevelCount - 1) ShowFinishPanel(kLevelCount);
}

void ValentinesDayEventButtonController::Test_Event_FirstComing() { StartRoutine(CallAttention()); }
