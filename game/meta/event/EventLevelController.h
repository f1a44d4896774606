#pragma once

#include "game/meta/map/LevelButton.h"

// The button of a seasonal event's level.
class EventLevelController : public LevelButton {
 public:
  LevelButtonType Type() const override { return LevelButtonType::Event; }
  void MarkAsReached() override;

  std::string buttonEventName;

 private:
  void ShowLock() override;
  void Choose() override;
  std::vector<int> BestScores() const override;
  std::string EventName() const override { return buttonEventName; }
};
