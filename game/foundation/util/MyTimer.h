#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Time.h"

// Times as text, for a save and for the screen.
namespace TimeText {

// The two halves of a timer's save text: "05/03/2022 14:07:09" and "1.02:00:00".
std::string FormatDate(DateTime time);
std::optional<DateTime> ParseDate(std::string_view text);
// Remote configuration writes its dates year first: "2022/02/21 15:00:00".
std::optional<DateTime> ParseRemoteDate(std::string_view text);
std::string FormatDuration(TimeSpan span);
std::optional<TimeSpan> ParseDuration(std::string_view text);

std::string TwoDigits(int64_t value);
// "07:09". Whole hours are left out.
std::string MinutesAndSeconds(TimeSpan span);
// The same, and "01:07:09" from an hour up.
std::string Countdown(TimeSpan span);

}  // namespace TimeText

// A countdown against the wall clock. It needs no ticking, and its save text carries it across restarts. A new one
// is not running.
class MyTimer {
 public:
  void Active(TimeSpan process) { Active(Time::Now(), process); }
  // The same from the next whole second, as its save text keeps the start: read back, it ends no sooner.
  void ActiveFromNextSecond(TimeSpan process);
  void Active(DateTime startTime, TimeSpan process);
  void Active(DateTime finishTime);
  void Add(TimeSpan timeSpan) { processTimeSpan_ += timeSpan; }

  DateTime StartDate() const { return startDate_; }
  TimeSpan ProcessTime() const { return processTimeSpan_; }
  DateTime FinishDate() const { return startDate_ + processTimeSpan_; }
  // Negative once it has run out.
  TimeSpan RemainTime() const { return FinishDate() - Time::Now(); }
  // One of no length never runs, not even when the clock is set back before its start.
  bool IsActive() const { return processTimeSpan_ > TimeSpan::zero() && RemainTime() > TimeSpan::zero(); }

  // The start and the duration, the same in every language: "05/03/2022 14:07:09@1.02:00:00".
  std::string GetSaveData() const;
  // Answers whether the text held a timer. An empty text stops this one, and any other that is not a timer is
  // reported and leaves it as it was.
  bool Load(std::string_view data);

 private:
  DateTime startDate_ = Time::Now();
  TimeSpan processTimeSpan_{0};
};
