/*
 * Builds the player's records, tops up their lists and merges one copy into another. A new
 * UserFirebaseDatabase comes from Fresh and one from the cloud passes through MergeCopy; both call
 * FillLists, so the lists have their expected entries before the game reads them. KeepGainsOf
 * folds another copy in by maximum and by union. Its versioned constructor and the FillLists
 * without arguments read RemoteManager::Instance, which must exist by then.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "game/playerdata/record/UserSave.h"
#include "game/playerdata/remote/RemoteManager.h"

namespace {

// Fills only the positions past the end of the list, so a count already there stays, even a 0.
// With defaults {3, 2, 1} the list {0} becomes {0, 2, 1}.
void Pad(std::vector<int>& list, std::initializer_list<int> defaults) {
  if (list.size() < defaults.size()) list.insert(list.end(), defaults.begin() + list.size(), defaults.end());
}

template <class T>
void AddMissing(std::vector<T>& list, const std::vector<T>& other) {
  for (const T& entry : other) {
    // The search covers entries just appended, so a value that comes twice in the other list is
    // added once.
    if (std::ranges::find(list, entry) == list.end()) list.push_back(entry);
  }
}

void KeepBestScores(std::vector<int>& scores, const std::vector<int>& other) {
  // New places start at 0: {0, 300} with {0, 200, 500} gives {0, 300, 500}. For userLevelScore the
  // greater length also raises UserSave::ReachedLevel, here from 2 to 3.
  if (scores.size() < other.size()) scores.resize(other.size());
  for (size_t level = 0; level < other.size(); ++level) scores[level] = std::max(scores[level], other[level]);
}

void KeepBestScores(std::vector<EventScoreList>& events, const std::vector<EventScoreList>& other) {
  for (const EventScoreList& event : other) {
    const auto same = std::ranges::find(events, event.eventName, &EventScoreList::eventName);
    if (same == events.end()) {
      events.push_back(event);
    } else {
      KeepBestScores(same->scores, event.scores);
    }
  }
}

}  // namespace

UserSave::UserSave(int dataVersion)
    : Version(dataVersion), UserFirebaseDatabase(dataVersion), UserFacebookFirebaseDatabase(dataVersion) {
  Log::Info("UserFirebaseDatabase Version => {}", dataVersion);
}

UserFirebaseDatabase::UserFirebaseDatabase(int dataVersion)
    : UserFirebaseDatabase(Fresh(dataVersion, RemoteManager::Instance->DefaultAmountData)) {
  Log::Info("UserFirebaseDatabase Created");
}

UserFirebaseDatabase UserFirebaseDatabase::Fresh(int dataVersion, const DefaultAmounts& amounts) {
  // This must be the default constructor: the one that takes a version calls Fresh itself and
  // would recurse without end.
  UserFirebaseDatabase record;
  record.version = dataVersion;
  record.heart = kMostHearts;
  record.FillLists(amounts);
  return record;
}

UserFirebaseDatabase UserFirebaseDatabase::MergeCopy(UserFirebaseDatabase reference) {
  reference.FillLists();
  // No hearts and no refill clock is a record from before there were hearts.
  if (reference.heart == 0 && reference.nextHeartTimeInfo.empty()) reference.heart = kMostHearts;
  Log::Info("UserFirebaseDatabase Created & override from Firebase");
  return reference;
}

void UserFirebaseDatabase::FillLists() { FillLists(RemoteManager::Instance->DefaultAmountData); }

void UserFirebaseDatabase::FillLists(const DefaultAmounts& defaults) {
  Pad(powerUpAmounts, {defaults.powerUpMouth, defaults.powerUpPan, defaults.powerUpMagicHat});
  Pad(supportAmounts, {defaults.supportBomb, defaults.supportJoker});
  Pad(ownedTipBox, {0});
  // The single entry for no level makes UserSave::ReachedLevel 1.
  Pad(userLevelScore, {0});
}

// Coins, hearts and item counts stay as this record has them.
void UserFirebaseDatabase::KeepGainsOf(const UserFirebaseDatabase& other) {
  KeepBestScores(userLevelScore, other.userLevelScore);
  KeepBestScores(eventScores, other.eventScores);
  AddMissing(iap, other.iap);
  AddMissing(ownedTipBox, other.ownedTipBox);
  levelRemoveAd = std::max(levelRemoveAd, other.levelRemoveAd);
  AddMissing(deliveredPurchases, other.deliveredPurchases);
  AddMissing(boughtOffers, other.boughtOffers);
}

UserFacebookFirebaseDatabase::UserFacebookFirebaseDatabase(int /*dataVersion*/) {
  FillLists();
  Log::Info("UserFacebookFirebaseDatabase Created");
}

UserFacebookFirebaseDatabase UserFacebookFirebaseDatabase::MergeCopy(UserFacebookFirebaseDatabase reference) {
  reference.FillLists();
  Log::Info("UserFacebookFirebaseDatabase Created & override from Firebase");
  return reference;
}

void UserFacebookFirebaseDatabase::FillLists() { Pad(userLevelScore, {0}); }

void UserFacebookFirebaseDatabase::KeepGainsOf(const UserFirebaseDatabase& record) {
  KeepBestScores(userLevelScore, record.userLevelScore);
  KeepBestScores(eventScores, record.eventScores);
}
