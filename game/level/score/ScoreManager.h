#pragma once

#include <array>

#include "engine/scene/Component.h"

class Label;
struct LevelData;

inline namespace Order {
class OrderController;
}

inline namespace Game {

class DisplayScoreBar;

// The level's running score and combo. It scores each face that reaches the bar, and fills and empties the bar's stars.
class ScoreManager : public Component {
 public:
  static inline Ref<ScoreManager> Instance;

  Ref<DisplayScoreBar> displayScoreBar;
  Node comboCounterParent, scoreBarTransform;
  Ref<Label> comboCounterText;
  int perMistakeScore = 3, perFoodScore = 3;

  // The last one fills the bar.
  std::array<int, 3> starScores{};
  // Clean serves in a row.
  int comboCounter = 0;

  void OnCreate() override { Instance = this; }

  int GetScore() const { return score_; }
  // The higher of the running score and the level's stored best.
  int GetPlayerLevelMaxScore() const;

  void LoadScoreSettings(const LevelData& levelData);
  // Puts each star where the fill stands at its threshold.
  void PrepareScoreBar();
  void UpdateScore();
  // `check` says that the skewer fitted, `isGameFinished` that the order was left over at a win.
  void UpdateScore(const Ref<OrderController>& orderController, bool check, int mistake, float similarityValue,
                   bool isGameFinished);
  void ScoreUpForDebug();

 private:
  float ShareOfBar(int score) const;
  void ShowScore(bool colorWithFace, float similarityValue);
  void UpdateStar();
  void UpdateCombo();
  // 0 hides it.
  void ShowMultiplier(int multiplier);

  int score_ = 0;
  bool zestroActive_ = false;
};

}  // namespace Game
