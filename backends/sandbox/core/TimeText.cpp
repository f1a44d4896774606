/*
 * Writes a DateTime as text of whole seconds and reads the dashed form back, with no time zone
 * conversion in either direction.
 */
#include "backends/sandbox/core/TimeText.h"

#include <ctime>

#include <fmt/core.h>

using namespace std::chrono;

std::string TimeText(DateTime time, char dateSeparator) {
  const local_days midnight = floor<days>(time);
  const year_month_day date(midnight);
  const hh_mm_ss clock(time - midnight);
  return fmt::format("{1}{0}{2:02}{0}{3:02} {4:02}:{5:02}:{6:02}", dateSeparator, static_cast<int>(date.year()),
                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                     clock.minutes().count(), clock.seconds().count());
}

DateTime ParseTimeText(const std::string& text) {
  std::tm parts{};
  if (!strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &parts)) return {};
  // timegm takes the fields as they stand, where mktime would shift them by the machine's time
  // zone.
  return DateTime(seconds(timegm(&parts)));
}
