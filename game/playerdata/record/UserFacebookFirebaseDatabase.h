#pragma once

#include <vector>

#include "game/playerdata/record/RecordEntries.h"

struct UserFirebaseDatabase;

// The player's best scores as friends see them, under "FB_Users/<social id>".
struct UserFacebookFirebaseDatabase {
  // Every field unset, for a reader to fill.
  UserFacebookFirebaseDatabase() = default;
  // A new player's record. It has no version of its own.
  explicit UserFacebookFirebaseDatabase(int dataVersion);
  // What a record read from the cloud becomes on the phone.
  static UserFacebookFirebaseDatabase MergeCopy(UserFacebookFirebaseDatabase reference);

  void FillLists();
  // Takes the higher best scores from the player's own record.
  void KeepGainsOf(const UserFirebaseDatabase& record);

  bool operator==(const UserFacebookFirebaseDatabase&) const = default;

  std::vector<int> userLevelScore;
  std::vector<EventScoreList> eventScores;
};
