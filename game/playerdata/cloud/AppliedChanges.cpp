/*
 * Keeps one entry for each source of changes, read from the cloud's node by In and written back by
 * Beside. Holds tells whether a change was applied before, Count notes one that has just been
 * applied, and Forget drops what no longer needs remembering. One number can stand for a source's
 * whole past because a later change implies the earlier ones.
 */
#include "game/playerdata/cloud/AppliedChanges.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/playerdata/cloud/RecordChange.h"
#include "game/playerdata/record/RecordJson.h"

namespace {

using RecordJson::Json;

// Records once kept a list of ids among their fields as "appliedChanges", which a reader of those would take this for.
constexpr char kKey[] = "changesApplied";

// The database keeps a list as children named by their index, so it may come back as an object.
std::vector<Json> EntriesOf(const Json& node) {
  // Iterating over the node yields the values for an array and an object alike, so the index names
  // do not matter.
  std::vector<Json> entries;
  if (!node.is_object() || !node.contains(kKey) || !node[kKey].is_structured()) return entries;
  for (const Json& entry : node[kKey]) entries.push_back(entry);
  return entries;
}

}  // namespace

AppliedChanges AppliedChanges::In(const std::string& node) {
  AppliedChanges applied;
  try {
    for (const Json& entry : EntriesOf(RecordJson::Parse(node))) {
      const auto id = RecordChange::ParseId(entry.value("id", ""));
      const auto heard = entry.find("heard");
      if (id && heard != entry.end() && heard->is_number_integer()) {
        applied.entries_.push_back({id->source, id->number, heard->get<int64_t>()});
      }
    }
  } catch (const std::exception& error) {
    // Entries read before the failure stay in the result.
    Log::Warning("Warning => The cloud's applied changes cannot be read: {}", error.what());
  }
  return applied;
}

std::string AppliedChanges::Beside(const std::string& record) const {
  Json node = RecordJson::Parse(record);
  Json entries = Json::array();
  for (const Entry& entry : entries_) {
    entries.push_back({{"id", RecordChange::Id(entry.source, entry.number)}, {"heard", entry.heard}});
  }
  // With no entries the key is not written at all, which In reads back as none.
  if (!entries.empty()) node[kKey] = std::move(entries);
  return node.dump();
}

// If the entry of a source stands at 7, its changes 5 and 7 are held and 8 is not. An id that
// cannot be parsed counts as not held.
bool AppliedChanges::Holds(const std::string& id) const {
  const auto parsed = RecordChange::ParseId(id);
  return parsed && std::ranges::any_of(entries_, [&](const Entry& entry) {
           return entry.source == parsed->source && entry.number >= parsed->number;
         });
}

void AppliedChanges::Count(const std::string& id, int64_t now) {
  const auto parsed = RecordChange::ParseId(id);
  if (!parsed) return;
  const auto same = std::ranges::find(entries_, parsed->source, &Entry::source);
  Entry counted{parsed->source, parsed->number, now};
  if (same != entries_.end()) {
    // A late repeat must not turn the count back: counting 5 on an entry at 7 leaves 7.
    counted.number = std::max(counted.number, same->number);
    counted.heard = std::max(counted.heard, same->heard);
    entries_.erase(same);
  }
  // Moving the source to the end is what keeps the list in the order that Ids promises.
  entries_.push_back(std::move(counted));
}

void AppliedChanges::Forget(const std::vector<std::string>& answered, int64_t now) {
  std::erase_if(entries_, [&](const Entry& entry) {
    const bool isAnswered = std::ranges::any_of(answered, [&](const std::string& id) {
      const auto parsed = RecordChange::ParseId(id);
      // An answer to change 7 drops an entry at 7 or below, but one at 8 stays, since its phone
      // may still send 8 again.
      return parsed && parsed->source == entry.source && parsed->number >= entry.number;
    });
    return isAnswered || now - entry.heard > kForgottenAfterSeconds;
  });
}

std::vector<std::string> AppliedChanges::Ids() const {
  std::vector<std::string> ids;
  for (const Entry& entry : entries_) ids.push_back(RecordChange::Id(entry.source, entry.number));
  return ids;
}
