/*
 * Each serve goes through the long UpdateScore, which prices the order, changes score_ and
 * comboCounter, then redraws bar, stars and multiplier. LoadScoreSettings must come first, since
 * the star places and the fill are both shares of the last threshold, which starts at zero.
 * GetScore hands the running total to others, such as the win popup.
 */
#include "game/level/score/ScoreManager.h"

#include "engine/ui/Label.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/level/cards/OrderController.h"
#include "game/level/chef/DumoManager.h"
#include "game/level/data/LevelData.h"
#include "game/level/flow/BestScores.h"
#include "game/level/score/DisplayScoreBar.h"
#include "game/level/score/StarManager.h"

namespace {

// "x2" shows one serve before it applies: it is the promise that makes the next serve matter.
constexpr int kComboShown = 4;
constexpr int kComboDoubles = 5;
constexpr int kComboTriples = 8;
constexpr int kLeftoverComboCount = 2;
constexpr int kDebugScore = 400;

// Combos 0 to 4 give 1, 5 to 7 give 2, and 8 gives 3.
int MultiplierAt(int combo) { return combo >= kComboTriples ? 3 : combo >= kComboDoubles ? 2 : 1; }

}  // namespace

int ScoreManager::GetPlayerLevelMaxScore() const { return std::max(score_, BestScores::Stored()); }

void ScoreManager::LoadScoreSettings(const LevelData& levelData) {
  starScores = levelData.StarScores();
  PrepareScoreBar();
}

void ScoreManager::PrepareScoreBar() {
  for (const auto& star : StarManager::Instance->starControllerList) {
    // Both anchors get the same x, which pins the star to a point. With thresholds 100, 200 and
    // 400 the first star stands at 0.25.
    star->Object()->anchorMin.x = star->Object()->anchorMax.x = ShareOfBar(starScores.at(star->starID));
  }
  UpdateScore();
}

float ScoreManager::ShareOfBar(int score) const {
  return static_cast<float>(score) / static_cast<float>(starScores.back());
}

void ScoreManager::UpdateScore() {
  ShowScore(false, 0);
  ShowMultiplier(comboCounter);
}

void ScoreManager::UpdateScore(const Ref<OrderController>& orderController, bool check, int mistake,
                               float similarityValue, bool isGameFinished) {
  auto& entries = orderController->orderData.listFoodIngredientData;
  // A combo order left over at the win has its first entry rewritten to a count of 2 before its
  // score is asked for.
  if (isGameFinished && orderController->orderData.IsCombo() && !entries.empty()) {
    entries.front() = {entries.front().foodType, kLeftoverComboCount};
  }
  // Uses the combo as it stood before this serve, since the counter only changes further down.
  const int worth = orderController->GetOrderScore() * MultiplierAt(comboCounter);
  const int earned = worth - std::max(mistake, 0) * perMistakeScore;

  if (isGameFinished) {
    // A leftover pays its full worth: mistakes are ignored, and neither the combo nor the order is
    // touched.
    score_ += worth;
  } else if (check) {
    score_ += earned;
    comboCounter = mistake > 0 ? 0 : std::min(comboCounter + 1, kComboTriples);
    orderController->OrderCompleted();
  } else {
    // With a worth of 12, 3 points a mistake and two mistakes, `earned` is 6 and the score drops
    // by 6. Four mistakes make it 0, and perMistakeScore is taken instead.
    score_ -= earned != 0 ? std::abs(earned) : perMistakeScore;
    comboCounter = 0;
    orderController->OrderFailed();
  }
  // Many mistakes can make even a fitting serve negative, so the floor applies to all three
  // branches.
  score_ = std::max(score_, 0);
  ShowScore(true, similarityValue);
  UpdateCombo();
}

void ScoreManager::ScoreUpForDebug() {
  score_ += kDebugScore;
  ShowScore(false, 0);
}

void ScoreManager::ShowScore(bool colorWithFace, float similarityValue) {
  UpdateStar();
  displayScoreBar->Display(ShareOfBar(score_), colorWithFace, similarityValue);
}

// A score exactly on a threshold changes nothing either way.
void ScoreManager::UpdateStar() {
  for (int i = 0; i < std::ssize(starScores); ++i) {
    StarController& star = *StarManager::Instance->starControllerList.at(i);
    if (score_ > starScores[i] && !star.isGained) {
      star.isGained = true;
      star.FillStar();
      AudioManager::Instance->Play(SfxType::Star, i, 1);
    } else if (score_ < starScores[i] && star.isGained) {
      star.isGained = false;
      star.UnFillStar();
    }
  }
}

void ScoreManager::UpdateCombo() {
  if (comboCounter < kComboShown) {
    zestroActive_ = false;
    ShowMultiplier(0);
    return;
  }
  ShowMultiplier(std::max(2, MultiplierAt(comboCounter)));
  // The counter stays at 8 through further clean serves, so the flag lets the animation play once
  // until the combo falls below 4.
  if (comboCounter == kComboTriples && !std::exchange(zestroActive_, true)) {
    DumoManager::Instance->PlayAnimation(DumoAnimationState::Zestro, true, 1);
  }
}

void ScoreManager::ShowMultiplier(int multiplier) {
  comboCounterParent->SetActive(multiplier > 0);
  comboCounterText->SetText(multiplier > 0 ? fmt::format("x{0}", multiplier) : "0");
}
