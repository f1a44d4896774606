/*
 * Turns dates and durations into text and back, and builds the timer's save text from the two.
 * Parsing checks the shape of a text before converting its digits, so malformed input ends as
 * nullopt and not as an exception. MyTimer::Load relies on this: it changes the timer after both
 * halves have been read.
 */
#include "game/foundation/util/MyTimer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace {

using namespace std::chrono;
using namespace TimeText;

constexpr size_t kClockLength = 8;     // "14:07:09"
constexpr size_t kFractionDigits = 7;  // ten-millionths of a second
constexpr int kTicksPerMillisecond = 10'000;
// Eight digits stay within an int, so Number cannot overflow on a day count.
constexpr size_t kMostDayDigits = 8;

// In a shape, '0' stands for any digit.
bool HasShape(std::string_view text, std::string_view shape) {
  // The lengths must match as well, so later substr calls can use fixed positions.
  return std::ranges::equal(text, shape, [](char c, char s) { return s == '0' ? c >= '0' && c <= '9' : c == s; });
}

bool IsNumber(std::string_view text, size_t mostDigits) {
  return !text.empty() && text.size() <= mostDigits && HasShape(text, std::string(text.size(), '0'));
}

// Expects digits that were already checked; stoi throws on an empty or non-numeric text.
int Number(std::string_view digits) { return std::stoi(std::string(digits)); }

std::optional<TimeSpan> ParseClock(std::string_view text) {
  if (!HasShape(text, "00:00:00")) return std::nullopt;
  const int h = Number(text.substr(0, 2)), m = Number(text.substr(3, 2)), s = Number(text.substr(6, 2));
  // The shape alone would let 29:75:00 through.
  if (h > 23 || m > 59 || s > 59) return std::nullopt;
  return hours(h) + minutes(m) + seconds(s);
}

std::string FormatClock(TimeSpan sinceMidnight) {
  // hh_mm_ss drops the sign and does not wrap the hours at 24, so a Countdown of 26 hours reads
  // "26:00:00". Milliseconds are left out.
  const hh_mm_ss clock(sinceMidnight);
  return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace

std::optional<DateTime> TimeText::ParseDate(std::string_view text) {
  if (!HasShape(text, "00/00/0000 00:00:00")) return std::nullopt;
  // The text has the day first, while the date is built from year, month and day. Its ok() below
  // refuses days such as 31/02.
  const auto date = year(Number(text.substr(6, 4))) / Number(text.substr(3, 2)) / Number(text.substr(0, 2));
  const auto clock = ParseClock(text.substr(text.size() - kClockLength));
  if (!date.ok() || !clock) return std::nullopt;
  return local_days(date) + *clock;
}

std::optional<DateTime> TimeText::ParseRemoteDate(std::string_view text) {
  if (!HasShape(text, "0000/00/00 00:00:00")) return std::nullopt;
  // The tail from position 10 brings its own space: "2022/02/21 15:00:00" becomes "21/02/2022
  // 15:00:00".
  return ParseDate(fmt::format("{}/{}/{}{}", text.substr(8, 2), text.substr(5, 2), text.substr(0, 4), text.substr(10)));
}

// [-][days.]hh:mm:ss[.fraction]
std::optional<TimeSpan> TimeText::ParseDuration(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);

  TimeSpan total{0};
  // A point before the first colon ends the days. In "1.02:00:00" it stands at 1 and the colon at
  // 4; in "02:00:00.5" it comes after the colon and belongs to the fraction.
  if (const size_t point = text.find('.'); point < text.find(':')) {
    if (!IsNumber(text.substr(0, point), kMostDayDigits)) return std::nullopt;
    total += days(Number(text.substr(0, point)));
    text.remove_prefix(point + 1);
  }
  if (const size_t point = text.find('.'); point != std::string_view::npos) {
    std::string fraction(text.substr(point + 1));
    if (!IsNumber(fraction, kFractionDigits)) return std::nullopt;
    // Zeros are added on the right, as these are decimals: "5" becomes 5000000 ticks, which is 500
    // ms. Anything finer than a millisecond is cut off.
    fraction.resize(kFractionDigits, '0');
    total += milliseconds(Number(fraction) / kTicksPerMillisecond);
    text = text.substr(0, point);
  }
  const auto clock = ParseClock(text);
  if (!clock) return std::nullopt;
  // The sign covers the whole sum, so "-1.02:00:00" is minus 26 hours.
  return negative ? -(total + *clock) : total + *clock;
}

std::string TimeText::FormatDate(DateTime time) {
  // floor goes down for dates before 1970 too, so the time since midnight is never negative.
  const local_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  return fmt::format("{:02}/{:02}/{:04} {}", static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()),
                     static_cast<int>(date.year()), FormatClock(time - midnight));
}

std::string TimeText::FormatDuration(TimeSpan span) {
  if (span < TimeSpan::zero()) return "-" + FormatDuration(-span);
  std::string text;
  if (span >= days(1)) text = fmt::format("{}.", floor<days>(span).count());
  // The days are already written, so the clock gets the remainder: 26 hours give "1." and
  // "02:00:00".
  text += FormatClock(span % days(1));
  // Padded to seven digits to keep the decimal places: 5 ms are 50000 ticks, written ".0050000".
  if (const auto rest = (span % seconds(1)).count()) text += fmt::format(".{:07}", rest * kTicksPerMillisecond);
  return text;
}

std::string TimeText::TwoDigits(int64_t value) { return fmt::format("{:02}", value); }

std::string TimeText::MinutesAndSeconds(TimeSpan span) {
  const hh_mm_ss clock(span);
  return TwoDigits(clock.minutes().count()) + ':' + TwoDigits(clock.seconds().count());
}

std::string TimeText::Countdown(TimeSpan span) {
  // The length decides, not the sign, so a span of -90 seconds reads "01:30".
  return abs(span) < hours(1) ? MinutesAndSeconds(span) : FormatClock(span);
}

void MyTimer::Active(DateTime startTime, TimeSpan process) {
  startDate_ = startTime;
  processTimeSpan_ = process;
}

// Dates are saved without milliseconds: a start at 14:07:09.250 would be read back 250 ms early,
// so this one moves to 14:07:10.
void MyTimer::ActiveFromNextSecond(TimeSpan process) { Active(ceil<seconds>(Time::Now()), process); }

void MyTimer::Active(DateTime finishTime) {
  // The clock is read once, so that start plus duration gives exactly finishTime. A finish in the
  // past gives a negative duration, and the timer is not active.
  const DateTime now = Time::Now();
  Active(now, finishTime - now);
}

std::string MyTimer::GetSaveData() const { return FormatDate(startDate_) + "@" + FormatDuration(processTimeSpan_); }

bool MyTimer::Load(std::string_view data) {
  if (data.empty()) {
    Log::Warning("Not load my timer");
    Active(TimeSpan::zero());
    return false;
  }
  const size_t at = data.find('@');
  // Exactly one separator is accepted; with none or two, neither half is parsed.
  const bool oneAt = at != std::string_view::npos && data.find('@', at + 1) == std::string_view::npos;
  const auto start = oneAt ? ParseDate(data.substr(0, at)) : std::nullopt;
  const auto duration = oneAt ? ParseDuration(data.substr(at + 1)) : std::nullopt;
  if (!start || !duration) {
    Log::Warning("MyTimer => Cannot read \"{}\"", data);
    return false;
  }
  Active(*start, *duration);
  return true;
}
