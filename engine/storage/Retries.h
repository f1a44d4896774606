#pragma once

#include <string_view>

// One schedule for every write and every duty that waits for one, such as the save, the preferences and what the
// record owes outside. After a failure the next try is due a second later, and each failure that follows doubles the
// wait, up to a minute; a try that goes through makes every waiting one due at once. The first failure of a run of
// them is logged, and so is the recovery, once each.
namespace Retries {

// Whether whatever waits may try now. True while nothing has failed.
bool IsDue();
// A try failed: `what` failed because of `why`. Several failures at one due time count as one.
void Failed(std::string_view what, std::string_view why);
// A write went through.
void Succeeded();
// Whether the last try failed and no write has gone through since.
bool IsFailing();

}  // namespace Retries
