#pragma once

#include <string>

#include "engine/core/Time.h"

// The refill clock: the moment at which the running refill period began.
class HeartTimer {
 public:
  // Negative while the start lies in the future.
  TimeSpan GetPassTime() const { return Time::Now() - startDate_; }
  TimeSpan GetClosestEventRemain(TimeSpan processTime) const { return processTime - GetPassTime(); }
  // How many whole periods have passed.
  int GetEarnAmount(TimeSpan perTimeSpan) const;

  void MyReset() { startDate_ = Time::Now(); }
  // Drops the whole periods, so that the part already passed counts toward the next heart.
  void MyReset(TimeSpan perTimeSpan) { startDate_ = Time::Now() - GetPassTime() % perTimeSpan; }

  std::string GetSaveData() const;
  // A text that is empty or no date starts the clock now.
  void Load(const std::string& data);

 private:
  DateTime startDate_ = Time::Now();
};
