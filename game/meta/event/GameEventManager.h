#pragma once

#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "game/level/data/GeneralEventData.h"

// The calendar of the seasonal event. The event has an end, which remote configuration may move, and no start.
class GameEventManager : public Component {
 public:
  static constexpr int kValentinesLevelCount = 10;

  // UserSave::valentinesEventBeatLevels follows the length of the score list, and then takes these two values.
  static constexpr int kRewardDue = kValentinesLevelCount + 1;
  static constexpr int kRewardCollected = kRewardDue + 1;

  static inline Ref<GameEventManager> Instance;

  // The player's best scores in the event, by level number; empty for one who has not met it.
  static std::vector<int> Scores(std::string_view eventName = kValentinesEvent);
  static bool IsEveryLevelBeaten() { return std::ssize(Scores()) > kValentinesLevelCount; }
  static bool HasEnded();

  void OnCreate() override;

  GeneralEventData generalEventData;
  DateTime valentinesEventEndDate = std::chrono::local_days(std::chrono::year(2022) / 2 / 21);

 private:
  Routine TakeRemoteEndDate();
};
