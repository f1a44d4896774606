#pragma once

#include <string>
#include <vector>

#include "game/playerdata/record/UserFacebookFirebaseDatabase.h"
#include "game/playerdata/record/UserFirebaseDatabase.h"

// The player's whole record: the root of the save file.
struct UserSave {
  // Every field unset, for a reader to fill.
  UserSave() = default;
  // A new player's record.
  explicit UserSave(int dataVersion);

  // The first level not won yet; 1 for a new player.
  int ReachedLevel() const { return static_cast<int>(UserFirebaseDatabase.userLevelScore.size()); }
  // Whether the record belongs to a cloud user.
  bool HasUserID() const { return !UserID.empty() && UserID != "temp"; }

  bool operator==(const UserSave&) const = default;

  std::string UserID;
  int Version = 0;
  ::UserFirebaseDatabase UserFirebaseDatabase;
  ::UserFacebookFirebaseDatabase UserFacebookFirebaseDatabase;
  std::vector<int> waitingToShowTrophiesIndexList;
  std::vector<BlockConsumeInfo> blockConsumeInfos;
  bool gotShareReward = false;
  int valentinesEventBeatLevels = 0;
  // What the phone still owes outside for what this record holds. Each is done once the save that holds it has gone
  // through, and dropped from here once done; every receiver drops a repeat.
  // The purchases, as ProductJson texts, whose goods are here and that the store has not been told of yet.
  std::vector<std::string> unconfirmedPurchases;
  // The sales, as ProductJson texts, that the analytics services have not taken yet.
  std::vector<std::string> unreportedSales;
  // The changes to the cloud's record that the cloud has not confirmed yet, as RecordChange texts, oldest first.
  std::vector<std::string> unsentChanges;
  // For each source of changes that the cloud has answered and whose answer this record holds, the id of the latest
  // change of it: the cloud forgets them once a later transaction tells it so (RecordChange::Batch::answered).
  std::vector<std::string> answeredChanges;
  // The changes of the purchases delivered while the record was nobody's, or its first run's: the first run's change
  // carries them.
  std::vector<std::string> firstRunDeliveries;
  // The reports that this record's changes made, as Reports texts, that have not been handed to their services yet.
  std::vector<std::string> unsentReports;
};
