/*
 * Keeps a button's lock, number and stars in step with the player's progress, and lets a press
 * through only on an unlocked level. Subclasses supply the look, the scores and what choosing
 * does.
 */
#include "game/meta/map/LevelButton.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/foundation/catalogues/SpriteManager.h"
#include "game/level/data/LevelManager.h"
#include "game/meta/map/HeartGate.h"

void LevelButton::SetIsLevelUnlocked(bool unlocked) {
  isLevelUnlocked_ = unlocked;
  // The flag must be set by now, because LevelController's ShowLock reads it to pick the face.
  ShowLock();
  for (const auto& star : stars) star->SetEnabled(unlocked);
  if (unlocked) CheckStars();
}

void LevelButton::SetLevelID(int id) {
  if (id != 0) levelID = id;
  levelText->SetNumber(levelID);
}

void LevelButton::CheckStars() {
  const std::vector<int> scores = BestScores();
  // Scores are indexed by level number, so a list of 5 covers levels 0 to 4; a level beyond it
  // keeps its stars as they are.
  if (levelID >= std::ssize(scores)) return;
  const GameType gameType = Type() == LevelButtonType::Event ? GameType::Event : GameType::Main;
  const auto level = LevelManager::GetCurrentLevelData(levelID, 1, gameType, EventName());
  if (!level) return;
  const auto thresholds = level->StarScores();
  // Stops at the first threshold missed: with 100, 200 and 300, a score of 250 fills two stars.
  for (size_t i = 0; i < stars.size() && scores[levelID] >= thresholds.at(i); ++i) {
    stars[i]->sprite = SpriteManager::Instance->GetStarSpriteForMap(true);
  }
}

void LevelButton::OnClick_LevelSelector() {
  if (!isLevelUnlocked_) return;
  // A level that is not out yet is only announced, and takes no heart.
  if (IsComingSoon() || HeartGate::LetsIn()) Choose();
}

void LevelButton::Paint(Sprite face, Color number) const {
  buttonImage->sprite = face;
  levelText->color = number;
}
