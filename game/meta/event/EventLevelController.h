#pragma once

#include "game/level/data/GeneralEventData.h"
#include "game/meta/map/LevelButton.h"

// The button of a seasonal event's level.
class EventLevelController : public LevelButton {
 public:
  LevelButtonType Type() const override { return LevelButtonType::Event; }
  void MarkAsReached() override { Paint(reachedSprite, kBlack); }
  const std::vector<std::string>& EventNames() const { return generalEventData.eventNames; }

  GeneralEventData generalEventData;
  std::string buttonEventName = kValentinesEvent;
  // An event has faces of its own for its buttons.
  Sprite lockedSprite, unlockedSprite, reachedSprite;

 private:
  void ShowLock() override { Paint(IsLevelUnlocked() ? unlockedSprite : lockedSprite, kBlack); }
  void Choose() override;
  std::vector<int> BestScores() const override;
  std::string EventName() const override { return buttonEventName; }
};
