/*
 * Carries one attempt from the chosen level to a playable board and on through its sub levels.
 * OnStart picks the level data and hands it to the other managers, then asks for the backdrop; the
 * backdrop's event builds the grid, and the finished grid comes back through AfterGameLoad. The
 * first such return starts the intro, after which input is switched on; later ones restore the
 * scale and the input. Input requests pass through one lock, which refuses to switch anything on
 * while the board is busy or the level is decided.
 */
#include "game/level/flow/GameManager.h"

#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/board/focus/FocusManager.h"
#include "game/board/grid/FoodChanceManager.h"
#include "game/board/grid/GridCreateHandler.h"
#include "game/board/grid/GridManager.h"
#include "game/board/powerups/PowerUpController.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/board/tile/TileController.h"
#include "game/board/vrell/VrellManager.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/foundation/util/Extension.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/data/LevelManager.h"
#include "game/level/flow/LevelBackgroundManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/score/ScoreManager.h"
#include "game/level/targets/LevelTargetManager.h"
#include "game/level/tutorial/TutorialManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/settings/SettingsManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/InterstitialAd.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace {

constexpr float kSettleTime = 1;
constexpr float kAnnouncementDelay = 0.3f;
constexpr float kGrowTime = 0.3f;

// Needs at least one tile, since the sum is divided by their number.
Vec2 CentreOf(const Tiles& tiles) {
  Vec2 sum(0);
  for (const Tile& tile : tiles) sum += Vec2(tile->Object()->Position());
  return sum / static_cast<float>(tiles.size());
}

}  // namespace

void GameManager::OnCreate() {
  Instance = this;
  // The scene before may have been left in the middle of a build or a serve.
  Track::Reset(Track::kLoadTile);
  Track::Reset(Track::kSendOrderProcess);
  StartRoutine(ReportScreen());
}

void GameManager::OnEnable() {
  VaskEventManager::StartListening(events::kOnCompleteBackgroundLoad, this, &GameManager::OnCompleteBackgroundLoad);
}

void GameManager::OnDisable() {
  VaskEventManager::StopListening(events::kOnCompleteBackgroundLoad, this, &GameManager::OnCompleteBackgroundLoad);
}

Routine GameManager::ReportScreen() {
  co_await Until([] { return FirebaseDatabaseManager::Instance->IsCompletedInitialize; });
  AnalyticsManager::Instance->Screen("Game", "Game");
}

void GameManager::OnStart() {
  // The settings below read mainLevelData_, so the level is loaded first; the backdrop comes last
  // because its event builds the grid from the same data.
  LoadLevelData();
  LoadBaseGameSettings();
  levelText->SetNumber(currentLevel);
  if (LevelHolder::Get().IsValentinesLevel() && currentLevel == 1) {
    AnalyticsManager::Instance->StartSpecial(kValentinesEvent);
  }
  LevelBackgroundManager::Instance->LoadBackground();
}

void GameManager::LoadLevelData() {
  const LevelHolder& choice = LevelHolder::Get();
  currentLevel = choice.SelectedLevel;
  // Sub levels count from 1, so a selection of 0 becomes 1 and reads index 0 below.
  currentSubLevel = std::max(choice.SelectedSubLevel, 1);
  subLevelDataList = LevelManager::GetSubLevels(currentLevel, choice.GameType, choice.EventName);
  if (subLevelDataList.size() > 1) GridCreateHandler::Instance->importingOrderLevels.push_back(currentLevel);

  // Data set on the holder wins over the level's own list; the fallback serves a sub level number
  // past the end of that list, or an empty list.
  if (choice.CurrentLevelData) {
    mainLevelData_ = *choice.CurrentLevelData;
  } else if (currentSubLevel <= std::ssize(subLevelDataList)) {
    mainLevelData_ = subLevelDataList[currentSubLevel - 1];
  } else {
    mainLevelData_ = LevelManager::GetFallbackLevelData();
  }
}

void GameManager::LoadBaseGameSettings() {
  Camera::Main().postProcessing = !SettingsManager::Instance->energySave;
  FoodChanceManager::Instance->LoadFoodChanceSettings(mainLevelData_);
  VrellManager::Instance->LoadVrellSettings(mainLevelData_);
  OrderManager::Instance->LoadOrderSettings(mainLevelData_);
  ScoreManager::Instance->LoadScoreSettings(mainLevelData_);
}

void GameManager::OnCompleteBackgroundLoad() {
  LevelBackgroundManager::Instance->CreateBackground();
  GridCreateHandler::Instance->CreateGrid(mainLevelData_);
}

void GameManager::AfterGameLoad() {
  GridManager& grid = *GridManager::Instance;
  grid.centerOfGrid = CentreOf(grid.listTileController);
  // New cards can arrive during a cascade, which looks after the shadows itself.
  if (!grid.isCascading) grid.PrepareFoodShadows();
  // GameLoaded sets this during the first board's intro, so later builds skip the ad, the order
  // counts and the goals, which belong to the attempt as a whole.
  if (isGameStarted) {
    grid.SetHighestParentScale(Vec3(1), kGrowTime);
    SetInteractionsActiveness(true, true);
    return;
  }

  SetInteractionsActiveness(false, false);
  if (RemoteManager::Instance->AdPlaces.levelStart) Ads::AdManager::Instance->InterstitialAd->Show();
  OrderManager::Instance->ResetOrderCounts();
  AnalyticsManager::Instance->StartProgress(currentLevel);
  PowerUpManager::Instance->PreparePowerUps();
  LevelTargetManager::Instance->LoadLevelTargets();
  StartRoutine(GameLoaded());
}

Routine GameManager::GameLoaded() {
  // Marked before the waits, so closing the game during the intro counts as leaving too.
  MarkPlaying();
  co_await Seconds(kSettleTime);
  isGameStarted = true;
  if (activateAnnouncer) {
    co_await Seconds(kAnnouncementDelay);
    PanelManager::Instance->OpenPopup(PanelPopupType::Announce);
    co_await Seconds(targetAnnouncerAnimationTime);
  }
  // The level may have been left during the waits, which take 1 + 0.3 + 3 = 4.3 seconds with the
  // default announcer time; going on would start a tutorial or place supports on a decided level.
  if (isGameFinished) co_return;

  TutorialManager& tutorial = *TutorialManager::Instance;
  tutorial.TutorialState(false);
  if (!activateTutorial) co_return SetInteractionsActiveness(true, true);
  if (const auto entry = tutorial.IsExistsInCurrentLevel(); entry.found) tutorial.StartTutorial(entry.type);
  // With a tutorial running, this routine leaves the input off and skips the greeting and the
  // supports.
  if (tutorial.isTutorialActive) co_return;

  if (showPowerUpUnlockAnimation) co_await ShowUnlockAnimations();
  SetInteractionsActiveness(true, true);
  OrderManager::Instance->OnCompleteShifting();
  // Not awaited, so the supports need not wait for the chef's line to end.
  StartRoutine(GreetThePlayer());
  PlaceSupports();
}

// The chef first finishes what he has to say about a new power-up: a finite greeting said over it would be dropped.
Routine GameManager::GreetThePlayer() {
  co_await Until([] { return DialogPanel::Instance->CurrentLine().empty(); });
  DialogHandler::Instance->OnLevelStart(LevelHolder::Get().GameType, currentLevel);
}

Routine GameManager::ShowUnlockAnimations() {
  for (const auto& button : PowerUpManager::Instance->powerUpControllerList) {
    if (button->isNewlyUnlocked) co_await button->DoUnlockAnimation();
  }
  showPowerUpUnlockAnimation = false;
}

// A support that finds no cell is not spent.
void GameManager::PlaceSupports() {
  Tiles candidates = GridManager::Instance->TilesWhere([](const TileController& tile) {
    return tile.IsTileAvailable() && !tile.IsConvertedObstacle() && !tile.IsHologram() && !tile.IsFrozen();
  });
  // The exchange empties the selection before the first placement, so a later call can't place it
  // again. With three supports and two free tiles, two are placed and taken from the inventory,
  // and the third is dropped without being spent.
  for (SupportType support : std::exchange(LevelHolder::Get().SelectedSupports, {})) {
    if (candidates.empty()) return Log::Info("Dönüştürülecek tile bulunamadı");
    Extension::Pop(candidates)->ChangeTileWithSupport(support);
    Inventory::SupportAmountAdd(support, -1);
    AnalyticsManager::Instance->SubtractSupport(support);
  }
}

bool GameManager::IsInputLocked() const {
  return isGameFinished || isOfferOpen_ || GridManager::Instance->isCascading ||
         GridCreateHandler::Instance->IsBuilding() || PowerUpManager::Instance->IsFlowRunning();
}

void GameManager::SetInteractionsActiveness(bool active, bool powerUpActive) {
  // Switching off goes through even when locked. A refused request changes nothing and is not
  // remembered, so whoever ends the lock has to ask again.
  if ((active || powerUpActive) && IsInputLocked()) return;
  GridCreateHandler::Instance->SetInteractionsActiveness(active, powerUpActive);
  settingsButton->SetInteractable(active);
}

void GameManager::EndSubLevel() {
  if (isGameFinished) return;
  // currentSubLevel counts from 1, so as an index it already points to the next board: with three
  // sub levels, 1 picks index 1 and becomes 2, and at 3 the level ends instead. An empty list ends
  // it at the first call.
  if (currentSubLevel >= std::ssize(subLevelDataList)) return EndLevel();

  const LevelData& next = subLevelDataList[currentSubLevel++];
  // The first level's guided boards leave the overlay on.
  if (currentLevel == 1 && currentSubLevel <= 3) FocusManager::Instance->SetFocus(false, false);
  GridCreateHandler::Instance->CreateGrid(next);
}
