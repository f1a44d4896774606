/*
 * Fills in the LevelButton hooks for main levels and adds a mark of its own for the last entered
 * one.
 */
#pragma once

#include "game/meta/map/LevelButton.h"

// The button of a main level.
class LevelController : public LevelButton {
 public:
  LevelButtonType Type() const override { return LevelButtonType::Main; }
  void MarkAsReached() override;
  void MarkAsLastEntered();

 private:
  void ShowLock() override;
  void Choose() override;
  bool IsComingSoon() const override;
  std::vector<int> BestScores() const override;
};
