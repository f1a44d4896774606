/*
 * Writes a player's level and event scores to the friends board in the cloud, and the Facebook ID
 * to the phone's record. The score writers turn their values into JSON and pass them to one shared
 * method, which adds the board's path and drops the write while there is no login or no path. The
 * Facebook ID takes another way: it is set in the record and saved, with no cloud call here.
 */
#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "game/playerdata/cloud/CloudJson.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/social/FacebookGamingServiceManager.h"
#include "platform/CloudDatabase.h"

using CloudJson::Write;

namespace {

UserFirebaseDatabase& Record() { return DataManager::Record(); }

bool IsSocialLoggedIn() {
  return FacebookGamingServiceManager::Instance && FacebookGamingServiceManager::Instance->IsFacebookLoggedIn();
}

// Where the event stands in the list. One that is not there yet is appended.
size_t PlaceEvent(std::vector<EventScoreList>& events, const EventScoreList& event) {
  const size_t index = std::ranges::find(events, event.eventName, &EventScoreList::eventName) - events.begin();
  // With two other events in the list, the search ends at 2, which equals the size; the append
  // then makes 2 the new entry's index.
  if (index == events.size()) events.push_back(event);
  return index;
}

}  // namespace

void FirebaseDatabaseManager::WriteFriendsBoard(const std::string& child, const std::string& json,
                                                std::string_view logLine) const {
  // A write dropped here is not queued, so the caller has to send it again once the path is set.
  if (!IsLoggedIn() || userFacebookReference_.empty()) return;
  Service<CloudDatabase>().SetJson(userFacebookReference_ + '/' + child, json);
  Log::Info("{}", logLine);
}

void FirebaseDatabaseManager::UpdateDataFacebookID(bool isLoggedIn, const std::string& fbID) {
  // Either the caller's flag or the social manager's own state counts as logged in; an unchanged
  // ID ends here, which spares a save.
  if ((!isLoggedIn && !IsSocialLoggedIn()) || fbID == Record().fbid || !IsLoggedIn()) return;
  Record().fbid = fbID;
  DataManager::Instance->Save();
  Log::Info("Update => Updated Facebook ID");
}

void FirebaseDatabaseManager::UpdateDataUserFacebookLevelScore(const std::vector<int>& newList) {
  WriteFriendsBoard("userLevelScore/", Write(newList), "Update => UpdateDataUserFacebookLevelScore");
}

// Replaces a single entry: level 7 goes to "userLevelScore/7", and the other levels stay
// untouched.
void FirebaseDatabaseManager::UpdateDataUserFacebookLevelScore(int currentLevel, int score) {
  WriteFriendsBoard(fmt::format("userLevelScore/{}", currentLevel), Write(score),
                    "Update => UpdateDataUserFacebookLevelScore");
}

void FirebaseDatabaseManager::UpdateEventScoreFacebook(const std::string& eventName,
                                                       const std::vector<int>& scoreList) {
  if (!IsSocialLoggedIn()) return Log::Info("Facebook is not logged in");
  if (!IsLoggedIn()) return Log::Info("Update Event Score Facebook => Firebase not logged in");

  const EventScoreList event{eventName, scoreList};
  // The index in the phone's list names the node on the board, so both lists must keep the same
  // order.
  const size_t index = PlaceEvent(DataManager::User().UserFacebookFirebaseDatabase.eventScores, event);
  Log::Info("Update Event Score Facebook => UserFacebookFirebaseDatabase not null");
  Log::Info("Update Event Score Facebook => Event Score Event Name : {}", eventName);
  Log::Info("Update Event Score Facebook => Event Scores is not null");
  Log::Info("Update Event Score Facebook => Event Index {}", index);
  WriteFriendsBoard(fmt::format("eventScores/{}/", index), Write(event), "Update... Event Score");
}
