// Loading the player's profile and friends from the social graph.

#include <algorithm>

#include "engine/core/Runtime.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/meta/profile/ProfileDisplayManager.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/JsonFields.h"
#include "game/services/social/FacebookGamingServiceManager.h"
#include "platform/CloudDatabase.h"
#include "platform/SocialNetwork.h"

namespace {

using FriendEntry = FacebookGamingServiceManager::FriendEntry;

constexpr char kNoName[] = "NameNotFound";
// Applies twice, once to the list and once more to the scores. A list that arrives after 19
// seconds still leaves the scores until second 39.
constexpr float kFriendsLimitSeconds = 20;
constexpr float kFriendsSettleSeconds = 0.5f;

void Request(const std::string& path, Callback<SocialResult> onAnswer) {
  Service<SocialNetwork>().GraphRequest(path, std::move(onAnswer));
}

bool HasPicture(const SocialResult& result) {
  // An answer can succeed and still carry no picture, so both are tested.
  if (!result.Failed() && result.picture) return true;
  Log::Info("LoadUserPicture Error => {}", result.error);
  return false;
}

// The common end of both waits, for the list and for the scores.
void AnnounceFriendsTimeOut() {
  Log::Error("TIMEOUT => Facebooks Friends Loading");
  VaskEventManager::TriggerEvent(events::kWinPanelFriendsWontLoad);
}

// None when the answer holds no list. An entry without a usable id of its own is left out.
std::optional<std::vector<FriendEntry>> ParseFriends(const std::string& text) {
  const nlohmann::json answer = ParseAnswer(text);
  // A missing list is told apart from an empty one: the first is a failure, the second a player
  // without friends here, which ends well.
  if (!answer.contains("data") || !answer["data"].is_array()) return std::nullopt;
  std::vector<FriendEntry> friends;
  for (const nlohmann::json& entry : answer["data"]) {
    const std::string id = TextField(entry, "id").value_or("");
    // The id becomes part of a request path. Of entries with the same id the first wins: 7, 7, 9
    // gives two friends. A third would never be matched, since the score data holds each friend
    // once and the wait compares the two sizes.
    if (IsPathSegment(id) && std::ranges::count(friends, id, &FriendEntry::id) == 0) {
      friends.push_back({id, TextField(entry, "name").value_or(kNoName)});
    } else {
      Log::Warning("FriendsLoadCallback => Skipped a friend without a usable id");
    }
  }
  return friends;
}

}  // namespace

void FacebookGamingServiceManager::LoadUserData(bool forceReload) {
  // A loaded profile is only passed on again; the friends are not asked for and no scores are
  // sent.
  if (!forceReload && UserDataLoaded()) return UpdateProfile();
  LoadProfile();
  GetFriendsPlayingThisGame();
  FirebaseDatabaseManager::Instance->UpdateDataUserFacebookLevelScore(DataManager::Record().userLevelScore);
}

// The two answers may come in either order. Each raises its own flag and calls UpdateProfile,
// which acts on the second.
void FacebookGamingServiceManager::LoadProfile() {
  LogTokenOwner("Current Acces Token");
  Request("/me", Bind(this, &FacebookGamingServiceManager::LoadUserInfo));
  Request("/me/picture?type=square", Bind(this, &FacebookGamingServiceManager::LoadUserPicture));
}

void FacebookGamingServiceManager::LoadUserInfo(const SocialResult& result) {
  if (result.Failed()) return Log::Info("LoadUserInfo Error => {}", result.error);
  SetUserInfo(result);
}

void FacebookGamingServiceManager::SetUserInfo(const SocialResult& result) {
  const nlohmann::json user = ParseAnswer(result.json);
  username_ = TextField(user, "name").value_or(kNoName);
  const std::string id = TextField(user, "id").value_or("");
  // Without a usable id the flag stays down, so the profile is never passed on, although the name
  // has been taken over.
  if (!IsPathSegment(id)) return Log::Error("Can't find Facebook ID!!!");
  userID_ = id;
  isLoadedUser_ = true;
  UpdateProfile();
}

void FacebookGamingServiceManager::LoadUserPicture(const SocialResult& result) {
  if (HasPicture(result)) SetUserPictureFromFacebook(result);
}

void FacebookGamingServiceManager::SetUserPictureFromFacebook(const SocialResult& result) {
  userPicture_ = result.picture;
  isLoadedPicture_ = true;
  UpdateProfile();
}

void FacebookGamingServiceManager::UpdateProfile() {
  // The first of the two answers ends here; the second finds both flags up and goes on.
  if (!UserDataLoaded()) return;
  FirebaseDatabaseManager::Instance->LoadFacebookData(userID_);
  StoreSocialId(userID_);
  // The profile page need not exist at this moment.
  if (ProfileDisplayManager::Instance) ProfileDisplayManager::Instance->UpdateProfile(userPicture_, username_);
}

void FacebookGamingServiceManager::GetFriendsPlayingThisGame() {
  // One handle serves both waits, so whatever still runs from an earlier request is stopped before
  // the new limit starts.
  friendsWait_.Stop();
  friendsWait_ = StartRoutine(GiveUpOnFriendsList());
  Request("/me/friends", Bind(this, &FacebookGamingServiceManager::FriendsLoadCallback));
}

Routine FacebookGamingServiceManager::GiveUpOnFriendsList() {
  // Counted in real time, so the limit also runs out while game time is stopped by the client's
  // callback in OnStart.
  co_await RealSeconds(kFriendsLimitSeconds);
  AnnounceFriendsTimeOut();
}

void FacebookGamingServiceManager::FriendsLoadCallback(const SocialResult& result) {
  // The list has been answered, so its limit must no longer fire. An answer that comes after the
  // limit is still taken.
  friendsWait_.Stop();
  const auto friends = result.Failed() ? std::nullopt : ParseFriends(result.json);
  if (!friends) {
    Log::Error("FriendsLoadCallback Error => {}", result.Failed() ? result.error : "The answer holds no list");
    return VaskEventManager::TriggerEvent(events::kWinPanelFriendsWontLoad);
  }
  // Must be set before the wait starts, because the wait measures its progress against this list.
  userFriendsList = *friends;
  friendsWait_ = StartRoutine(WaitForFacebookFriendsLoading());
  // Runs over the local list, so a change to the member list while the requests go out cannot
  // disturb the loop.
  for (const FriendEntry& entry : *friends) {
    Request('/' + entry.id + "/picture?type=square", Bind(this, &FacebookGamingServiceManager::LoadFriend, entry));
  }
}

void FacebookGamingServiceManager::LoadFriend(const FriendEntry& entry, const SocialResult& result) {
  if (!HasPicture(result)) return;
  // The cloud lookup moves the wait forward from either side: a friend with scores joins
  // userFriendDataList, one without leaves userFriendsList.
  FirebaseDatabaseManager::Instance->FindFacebookFriendInDatabase(entry.id, entry.name, result.picture);
}

Routine FacebookGamingServiceManager::WaitForFacebookFriendsLoading() {
  const double deadline = Time::Real() + kFriendsLimitSeconds;
  // With three friends of whom one has no scores, the list shrinks to two and the wait ends at two
  // results. An empty list ends it at once.
  while (userFriendDataList.size() < userFriendsList.size()) {
    // The time-out announces the failure and leaves, so one wait never raises both events.
    if (Time::Real() > deadline) co_return AnnounceFriendsTimeOut();
    co_await NextFrame();
  }
  co_await Seconds(kFriendsSettleSeconds);
  VaskEventManager::TriggerEvent(events::kWinPanelFacebookLogin);
}
