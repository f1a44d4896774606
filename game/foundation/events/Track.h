#pragma once

#include <string>

#include "game/foundation/events/EventNames.h"

// Counts the started and finished steps of a process under a key, and raises "TrackCompleted" with the key when every
// started step has finished. The owner counts one step of its own around the starting of the others, so that the event
// comes once even when a step finishes before the next has begun.
namespace Track {

inline constexpr const char* TriggerKey = events::kTrackCompleted;

inline constexpr char kLoadTile[] = "loadTile";
inline constexpr char kSendOrderProcess[] = "sendOrderProcess";

// A key counts only while it is on. Switching it off keeps its counts.
void SetActive(const std::string& key, bool active);
void Start(const std::string& key);
void End(const std::string& key);
// Forgets the key's counts and switches it off: steps that were cut off will never end.
void Reset(const std::string& key);

}  // namespace Track
