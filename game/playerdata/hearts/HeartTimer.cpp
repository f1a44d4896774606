/*
 * Counts whole refill periods and converts the start date to and from the saved text.
 */
#include "game/playerdata/hearts/HeartTimer.h"

#include "engine/core/Log.h"
#include "game/foundation/util/MyTimer.h"
#include "game/playerdata/SaturatedSum.h"

int HeartTimer::GetEarnAmount(TimeSpan perTimeSpan) const {
  // The check prevents a division by zero, and a period of zero or less earns nothing.
  return perTimeSpan > TimeSpan::zero() ? SaturatedSum(0, GetPassTime() / perTimeSpan) : 0;
}

std::string HeartTimer::GetSaveData() const { return TimeText::FormatDate(startDate_); }

void HeartTimer::Load(const std::string& data) {
  const std::optional<DateTime> start = TimeText::ParseDate(data);
  if (!start) Log::Warning("HeartManager => Not load my timer, it is resetting now!");
  // An unreadable date starts the wait from now.
  startDate_ = start.value_or(Time::Now());
}
