#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/foundation/util/CapsuleList.h"
#include "game/playerdata/record/RecordEntries.h"

struct DefaultAmounts;

// The part of the player's record that is mirrored in the cloud under "Users/<id>". Its field names are the keys there.
struct UserFirebaseDatabase {
  static constexpr int kMostHearts = 5;
  // A store offers again only purchases that it has not heard of, which are never more than the last few, so
  // deliveredPurchases keeps the newest of them.
  static constexpr std::ptrdiff_t kMostDeliveredMarks = 50;

  // Every field unset, for a reader to fill.
  UserFirebaseDatabase() = default;
  // A new player's record, with the default counts of the remote values.
  explicit UserFirebaseDatabase(int dataVersion);
  // What a new player's record holds when these are the default counts.
  static UserFirebaseDatabase Fresh(int dataVersion, const DefaultAmounts& amounts);
  // What a record read from the cloud becomes on the phone.
  static UserFirebaseDatabase MergeCopy(UserFirebaseDatabase reference);

  // Gives each list the entries that its readers count on; item counts come from the remote defaults, or from these.
  void FillLists();
  void FillLists(const DefaultAmounts& amounts);
  // Takes what a player can never lose again from `other`: higher best scores, products, tip boxes, ad removal, the
  // marks of delivered purchases and the bought offers. It adds nothing that this record holds already, so a merge made
  // again after a kill changes nothing.
  void KeepGainsOf(const UserFirebaseDatabase& other);

  bool operator==(const UserFirebaseDatabase&) const = default;

  int version = 0;
  int coin = 0;           // changed only through Wallet
  int levelRemoveAd = 0;  // 0 none, 1 lite, 2 all
  int heart = 0;
  std::string spin;  // the lucky spin's MyTimer text
  std::string fbid;  // the social network's id of the player
  std::vector<int> ownedTipBox;
  std::vector<int> powerUpAmounts;  // by PowerUpType
  std::vector<int> supportAmounts;  // by SupportType
  std::vector<int> userLevelScore;  // by level number, so entry 0 stands for no level
  std::vector<EventScoreList> eventScores;
  std::vector<std::string> iap;                // the owned one-time products
  std::vector<CapsuleList<int>> achievements;  // each [questID, state, currentValue]
  std::vector<int> quest;                      // [questID, currentValue]
  std::vector<FreeTipBoxInfo> freeTipBox;
  std::string nextHeartTimeInfo;
  std::string infiniteHeartTimeInfo;
  // The store's transaction ids of the latest purchases whose goods this record holds, oldest first. A purchase that
  // the store offers again is delivered only when it is not here.
  std::vector<std::string> deliveredPurchases;
  // The product ids of the limited-time offers that the player bought, each of which sells once.
  std::vector<std::string> boughtOffers;
};
