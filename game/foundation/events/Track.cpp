/*
 * Keeps a pair of counters per key and raises the event from the End that makes them equal.
 */
#include "game/foundation/events/Track.h"

#include <map>

#include "engine/core/Runtime.h"
#include "game/foundation/events/VaskEventManager.h"

namespace {

struct TrackData {
  bool active = false;
  int need = 0, value = 0;

  bool IsComplete() const { return need == value; }
};

// An unknown key gets a new entry that is off, so Start and End ignore it until SetActive.
TrackData& DataOf(const std::string& key) { return PerRun<std::map<std::string, TrackData>>()[key]; }

}  // namespace

void Track::SetActive(const std::string& key, bool active) { DataOf(key).active = active; }

void Track::Start(const std::string& key) {
  if (TrackData& data = DataOf(key); data.active) ++data.need;
}

void Track::End(const std::string& key) {
  TrackData& data = DataOf(key);
  if (!data.active || data.need == 0) return;
  ++data.value;
  // After two Starts, the first End gives 1 of 2 and the second 2 of 2, which raises the event.
  if (data.IsComplete()) VaskEventManager::TriggerEvent(TriggerKey, key);
}

void Track::Reset(const std::string& key) { DataOf(key) = {}; }
