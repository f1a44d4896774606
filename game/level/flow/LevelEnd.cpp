/*
 * Decides how an attempt ends and runs what follows. EndLevel either wins or opens the offer of
 * extra orders, from which ResumeLevel goes back to play; LevelLose and LeaveLevel are the other
 * two exits. A win, a loss and a departure all pass through Decide, whose isGameFinished flag
 * makes later calls of these exits do nothing, so one attempt is not counted twice. A win finishes
 * the leftover orders before it records the score and shows the panel.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "game/board/focus/FocusManager.h"
#include "game/board/grid/GridManager.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/foundation/panels/PanelPopupController.h"
#include "game/foundation/shell/TestManager.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/chef/DumoController.h"
#include "game/level/chef/DumoManager.h"
#include "game/level/chef/DumoZestroAnimationHandler.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/flow/BestScores.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/score/ScoreManager.h"
#include "game/level/targets/LevelTargetController.h"
#include "game/level/targets/LevelTargetManager.h"
#include "game/level/tutorial/TutorialManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/InterstitialAd.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/signin/LeaderboardManager.h"

namespace {

constexpr float kLogoTime = 1;
constexpr float kCelebrationTime = 0.5f;
constexpr float kLeftoverDelay = 1.8f;
constexpr float kPauseWithoutLeftovers = 0.5f;
constexpr float kAdDelay = 2;
// Up to this many leftovers are scored too soon for the chef to come back and dance.
constexpr int kFewLeftovers = 3;

// Level 40 gives "S1.L40", 41 gives "S2.L41", and levels past 80 get 0, as in "S0.L81".
std::string LeaderboardKey(int level) { return fmt::format("S{0}.L{1}", level <= 40 ? 1 : level <= 80 ? 2 : 0, level); }

void ShowProfileDumo(bool shown) {
  const DumoController& view = *DumoManager::Instance->profileDumoController;
  view.parentObject->SetActive(shown);
  view.backgroundSpriteMask->SetEnabled(shown);
}

// The end can come while the player is in one of these, since the column and the goals move on behind them.
void CloseMenus() {
  using enum PanelPopupType;
  for (const auto type : {Settings, LevelLeaveConfirmation, HelperBuyPopup, PowerUpStore, ExtraOrder}) {
    const auto popup = PanelManager::Instance->ReachPopupPanel(type);
    if (popup && popup->IsOpen()) popup->Close();
  }
}

// FailProgress and QuitProgress share this signature, so a member pointer picks the report and the
// arguments are written once.
void ReportNoWin(decltype(&AnalyticsManager::FailProgress) report, int level) {
  const OrderManager& orders = *OrderManager::Instance;
  std::invoke(report, *AnalyticsManager::Instance, level, ScoreManager::Instance->GetScore(), orders.CorrectOrder,
              orders.WrongOrder, orders.MissedOrder, LevelTargetManager::Instance->DescribeTargets(), 0);
}

}  // namespace

void GameManager::EndLevel() {
  if (isGameFinished) return;
  if (PowerUpManager::Instance->IsFlowRunning()) {
    // The wait ends in a fresh EndLevel call, which checks isGameFinished again, since the level
    // can be decided while the power-up runs.
    StartRoutine(EndLevelAfterPowerUp());
    return;
  }
  CloseMenus();
  // Cleared for the offer too, so closing the game while it is open costs no heart on the next
  // start; ResumeLevel sets the mark again.
  Prefs::SetInt(PlayerPrefKey::QUIT_WHILE_PLAYING, 0);
  DialogPanel::Instance->InstantClose(true);
  Prefs::SetInt(PlayerPrefKey::IS_IT_FIRST_PLAY, 0);
  if (!LevelHolder::Get().IsEvent()) LeaderboardManager::Get().CurrentLeaderBoardID = LeaderboardKey(currentLevel);

  // With no shown targets all_of is true, and the level counts as won.
  const bool areGoalsMet = std::ranges::all_of(LevelTargetManager::Instance->ShownTargets(),
                                               [](const auto& goal) { return goal->isTargetCompleted; });
  if (!areGoalsMet && !TestManager::Instance->TEST_WIN) {
    // The open offer is part of the input lock, so a request such as the one at the end of a
    // cascade can't switch the board back on behind the panel.
    isOfferOpen_ = true;
    SetInteractionsActiveness(false, false);
    PanelManager::Instance->OpenPopup(PanelPopupType::ExtraOrder);
    return;
  }

  // Decided before LevelWon starts, because that routine takes seconds, and a second EndLevel or a
  // LeaveLevel in that time must do nothing.
  Decide();
  RememberLevel(currentLevel + 1);
  DumoManager::Instance->dumoZestroAnimationHandler->DisableArm();
  DumoManager::Instance->profileDumoController->isActive = false;
  QuestManager::CommitLevelProgress();
  StartRoutine(LevelWon());
}

Routine GameManager::EndLevelAfterPowerUp() {
  co_await Until([] { return !PowerUpManager::Instance->IsFlowRunning(); });
  EndLevel();
}

void GameManager::ResumeLevel() {
  // This lifts the offer's lock but does not switch input on; that takes a later request, such as
  // AfterGameLoad's once the new cards have come.
  isOfferOpen_ = false;
  MarkPlaying();
  DialogPanel::Instance->InstantClose(false);
}

void GameManager::Decide() {
  // From here IsInputLocked answers true, so requests to switch input on are refused while the end
  // plays out.
  isGameFinished = true;
  isOfferOpen_ = false;
  SetInteractionsActiveness(false, false);
}

void GameManager::RememberLevel(int level) const {
  const bool isEvent = LevelHolder::Get().IsEvent();
  Prefs::SetInt(isEvent ? PlayerPrefKey::LAST_ENTERED_EVENT_LEVEL : PlayerPrefKey::LAST_ENTERED_LEVEL, level);
}

Routine GameManager::LevelWon() {
  OrderManager& orders = *OrderManager::Instance;
  TutorialManager::Instance->selectableTileList.clear();
  TutorialManager::Instance->TutorialState(false);
  co_await WonAnimation();
  // The winning serve is not scored until its face has reached the bar.
  co_await Until([&] { return !orders.IsServing(); });

  const bool hasLeftovers = orders.HasOrdersLeft();
  if (hasLeftovers) {
    // Both run beside CompleteAllOrders and act after 1.8 seconds. If the orders finish sooner,
    // the stops below keep them from clearing the focus or bringing the chef back over the win
    // panel.
    RoutineHandle light = StartRoutine(DisableFocusWithDelay(kLeftoverDelay));
    RoutineHandle chef = StartRoutine(ActivatePanelDumoWithDelay(kLeftoverDelay));
    FocusManager::Instance->OrderPanel(true);
    co_await orders.CompleteAllOrders();
    light.Stop();
    chef.Stop();
  }
  // Recorded after the leftovers, so that the points they bring are in the score.
  RecordBestScore();
  if (!hasLeftovers) co_await Seconds(kPauseWithoutLeftovers);

  logoObject->SetActive(false);
  winAnimationParentObject->SetActive(false);
  ShowProfileDumo(false);
  // Set again because DisableFocusWithDelay may have taken the focus away during the leftovers.
  FocusManager::Instance->SetFocus(true, false);
  PanelManager::Instance->OpenPopup(PanelPopupType::LevelEndWin);
  AnalyticsManager::Instance->CompleteProgress(currentLevel, ScoreManager::Instance->GetScore(), orders.CorrectOrder,
                                               orders.WrongOrder, orders.MissedOrder, 0);
  // On a win the ad comes two seconds after the panel; on a loss it is requested before the panel
  // opens.
  co_await Seconds(kAdDelay);
  if (RemoteManager::Instance->AdPlaces.levelWin) Ads::AdManager::Instance->InterstitialAd->Show();
}

Routine GameManager::WonAnimation() {
  FocusManager::Instance->SetFocus(true, false);
  ShowProfileDumo(false);
  logoObject->SetActive(true);
  co_await Seconds(kLogoTime);
  AudioManager::Instance->Play(SfxType::VrellDumoVoice);
  winAnimationParentObject->SetActive(true);
  co_await Seconds(kCelebrationTime);
}

Routine GameManager::DisableFocusWithDelay(float delay) {
  co_await Seconds(delay);
  FocusManager::Instance->SetFocus(false, false);
}

Routine GameManager::ActivatePanelDumoWithDelay(float delay) {
  // The count is taken before the delay, not after it, when some leftovers may be gone: three or
  // fewer end the routine here, four bring the chef back.
  if (OrderManager::Instance->LeftOrderAll() <= kFewLeftovers) co_return;
  co_await Seconds(delay);
  ShowProfileDumo(true);
}

void GameManager::RecordBestScore() const {
  const LevelHolder& choice = LevelHolder::Get();
  const int score = ScoreManager::Instance->GetScore();
  if (choice.IsEvent()) {
    BestScores::RecordEventLevel(choice.EventName, currentLevel, score);
  } else {
    BestScores::RecordMainLevel(currentLevel, score);
  }
  DataManager::Instance->Save();
}

Routine GameManager::LevelLose() {
  if (isGameFinished) co_return;
  Decide();
  FocusManager::Instance->SetFocus(true, false);
  HeartManager::Instance->SpendHeart();
  ReportNoWin(&AnalyticsManager::FailProgress, currentLevel);
  DumoManager::Instance->profileDumoController->isActive = false;
  ShowProfileDumo(false);
  if (RemoteManager::Instance->AdPlaces.levelFail) Ads::AdManager::Instance->InterstitialAd->Show();
  // The same level is remembered for another try, where a win stores the next one.
  RememberLevel(currentLevel);
  PanelManager::Instance->OpenPopup(PanelPopupType::LevelEndLose);
}

bool GameManager::LeaveLevel() {
  if (isGameFinished) return false;
  CloseMenus();
  Decide();
  DialogPanel::Instance->InstantClose(true);
  // The heart for leaving is taken below, so the mark must go, or the next start would take
  // another.
  Prefs::SetInt(PlayerPrefKey::QUIT_WHILE_PLAYING, 0);
  if (DataManager::User().ReachedLevel() > 2) Prefs::SetInt(PlayerPrefKey::IS_IT_FIRST_PLAY, 0);
  RememberLevel(currentLevel);
  TutorialManager::SetLayerToDefault(GridManager::Instance->listTileController);
  TutorialManager::Instance->SetRenderObjects(false);
  ReportNoWin(&AnalyticsManager::QuitProgress, currentLevel);
  if (DoesLeavingCostHeart()) HeartManager::Instance->SpendHeart();
  return true;
}

// Event levels have a number 1 as well, so the number alone is not enough.
bool GameManager::IsTutorialLevel() const { return !LevelHolder::Get().IsEvent() && currentLevel == 1; }

bool GameManager::DoesLeavingCostHeart() const {
  // With infinite hearts a player may play on none, and none can be taken.
  return !IsTutorialLevel() && HeartManager::Instance->CurrentHeart() > 0;
}

// Leaving by closing the game costs what leaving by the quit panel costs: nothing in the tutorial.
void GameManager::MarkPlaying() const { Prefs::SetInt(PlayerPrefKey::QUIT_WHILE_PLAYING, IsTutorialLevel() ? 0 : 1); }
