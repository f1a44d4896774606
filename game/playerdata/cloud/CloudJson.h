#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "game/playerdata/record/UserFirebaseDatabase.h"

// The JSON form of the records in the cloud database.
namespace CloudJson {

// For the two records and for the type of each of their fields.
template <class T>
std::string Write(const T& value);

// For the two records. A key that is absent leaves its field unset; a text of another shape is logged and gives none.
template <class Record>
std::optional<Record> Read(const std::string& text);

// A piece of the player's record in the cloud that cannot be read, as another client could write it: a field, or one
// entry of a list.
struct Unread {
  std::string field;
  std::optional<size_t> entry;

  bool operator==(const Unread&) const = default;
};

struct ReadRecord {
  UserFirebaseDatabase record;
  std::vector<Unread> unread;
};

// The player's record, read field by field and each list entry by entry, so that one piece that cannot be read costs
// no more than itself: it is left unset, and named in `unread` and, once, in the log. The quest is one piece. None,
// logged, for a text that is no record at all.
std::optional<ReadRecord> ReadEachField(const std::string& text);

// Fills the pieces that could not be read from the phone's record, as the phone holds it with all its changes: a
// field takes the phone's value; an entry of a list counted by its place (power-ups, supports, levels) takes the
// phone's at that place; any other list, whose entries stand for themselves, takes the phone's entries that it lacks.
void TakePhonesValues(UserFirebaseDatabase& record, const UserFirebaseDatabase& phones,
                      const std::vector<Unread>& unread);

// `json` with the node at `path` below it (names joined by '/', a list's entries named by their index) set to `value`.
std::string WithNode(const std::string& json, const std::string& path, const std::string& value);

}  // namespace CloudJson
