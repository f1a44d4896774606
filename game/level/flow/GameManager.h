#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/level/data/LevelData.h"

class Button;
class Label;

inline namespace Game {

// Runs one attempt at a level: loads it, starts play once the board stands, owns the switch for the player's input, and
// decides how it ends.
class GameManager : public Component {
 public:
  static inline Ref<GameManager> Instance;

  Node winAnimationParentObject, logoObject;
  Ref<Label> levelText;
  Ref<Button> settingsButton;
  bool activateAnnouncer = true, activateTutorial = true;
  float targetAnnouncerAnimationTime = 3;

  std::vector<LevelData> subLevelDataList;
  int currentLevel = 1, currentSubLevel = 1;
  bool isInteractive = true;
  // A power-up's button sets this on the level that unlocks it.
  bool showPowerUpUnlockAnimation = false;
  // The first board stands and the scene may be uncovered.
  bool isGameStarted = false;
  // The level is won, lost or left.
  bool isGameFinished = false;
  std::vector<ObstacleType> openedObstacleTypes;

  // Loading and the start of play (GameManager.cpp).
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  const LevelData& GetCurrentLevelData() const { return mainLevelData_; }
  // Ends every grid build and every chain of new order cards.
  void AfterGameLoad();
  // Switching anything on is refused while IsInputLocked: whoever holds the lock switches input on when done.
  void SetInteractionsActiveness(bool active, bool powerUpActive);
  // A cascade, a build or a power-up has the board, extra orders are on offer, or the level is decided.
  bool IsInputLocked() const;
  // For when the orders have run out: builds the next sub level, or ends the level after the last.
  void EndSubLevel();

  // The end (LevelEnd.cpp).
  // Wins the level, or offers extra orders while a goal is open.
  void EndLevel();
  bool IsOfferOpen() const { return isOfferOpen_; }
  // Extra orders were bought.
  void ResumeLevel();
  Routine LevelLose();
  // Answers false, and does nothing, when the level is already decided.
  bool LeaveLevel();
  // Every level but the tutorial's takes a heart from a player who leaves it.
  bool DoesLeavingCostHeart() const;
  // Main level 1.
  bool IsTutorialLevel() const;

 private:
  // Marks the level as being played, so that a start after a kill takes the heart that leaving would.
  void MarkPlaying() const;
  Routine ReportScreen();
  void LoadLevelData();
  void LoadBaseGameSettings();
  void OnCompleteBackgroundLoad();
  Routine GameLoaded();
  Routine ShowUnlockAnimations();
  Routine GreetThePlayer();
  static void PlaceSupports();

  Routine EndLevelAfterPowerUp();
  void Decide();
  void RememberLevel(int level) const;
  Routine LevelWon();
  Routine WonAnimation();
  static Routine DisableFocusWithDelay(float delay);
  static Routine ActivatePanelDumoWithDelay(float delay);
  void RecordBestScore() const;

  LevelData mainLevelData_;
  bool isOfferOpen_ = false;
};

}  // namespace Game
