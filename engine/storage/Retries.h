#pragma once

#include <string_view>

// One schedule for every write and every duty that waits after a failure, such as the save, the preferences and what
// the record owes outside, each named by `what`. After its failure the next try is due a second later, and each
// failure that follows doubles the wait, up to a minute; any write that goes through makes every waiting one due at
// once, for the disk has room again. The first failure of a run of them is logged, and so is the recovery, once each.
namespace Retries {

// Whether `what` may try now: always, unless it failed and its wait is not over.
bool IsDue(std::string_view what);
// A try failed because of `why`. Several failures at one due time count as one.
void Failed(std::string_view what, std::string_view why);
// `what` went through, which also makes every waiting one due at once.
void Succeeded(std::string_view what);

}  // namespace Retries
