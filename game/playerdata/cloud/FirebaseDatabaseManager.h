#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"
#include "game/playerdata/record/UserSave.h"

// Keeps the cloud's copy of the player's record. At start it brings the cloud services up and, for a signed-in player,
// makes the record in play the account's (DataManager::TakeAccount) and brings it together with the cloud's.
//
// The cloud is never written with the record's values: what the phone did since the cloud last confirmed its record
// goes as the record's unsent changes, which the cloud applies to its record as it stands, in one transaction and once
// each, and answers with the outcome, which the phone then plays with. So no phone takes back what another did, nor
// does an old copy. Nothing read from the phone's cache is sent: a start that cannot reach the cloud plays on with the
// phone's record, and its changes go once the cloud can be reached, in this run or a later one.
class FirebaseDatabaseManager : public Component {
 public:
  static inline Ref<FirebaseDatabaseManager> Instance;

  void OnCreate() override { KeepFirstInstance(Instance); }
  void OnStart() override;

  bool IsLoggedIn() const;

  // Sends the record's unsent changes, once the account's record has been reached for and while none are on their way.
  void Send();
  void UpdateDataFacebookID(bool isLoggedIn, const std::string& fbID);

  // The friends board. Its writers wait for LoadFacebookData.
  void LoadFacebookData(const std::string& userID);
  void UpdateDataUserFacebookLevelScore(const std::vector<int>& newList);
  void UpdateDataUserFacebookLevelScore(int currentLevel, int score);
  void UpdateEventScoreFacebook(const std::string& eventName, const std::vector<int>& scoreList);
  // Answers none when the read fails: the record is then not known to be absent.
  void IsFacebookUserExistsInDatabase(const std::string& userID, Callback<std::optional<bool>> onAnswer);
  // Adds the friend's scores to the social manager's list, or drops a friend who has none.
  void FindFacebookFriendInDatabase(const std::string& userID, const std::string& username, Sprite friendPicture);

  // The records as last read from the cloud.
  std::optional<::UserFirebaseDatabase> UserFirebaseDatabase;
  std::optional<::UserFacebookFirebaseDatabase> UserFacebookFirebaseDatabase;
  // The cloud services' start-up check has ended, well or not.
  bool IsCompletedInitialize = false;
  // The record to play with is in place, wherever it came from.
  bool IsCompletedLoad = false;

 private:
  // Start-up and load (CloudLoad.cpp).
  Routine StartUp();
  Routine OnAvailableDatabase();
  Routine TimeOut(float second, std::string source);
  void LoadData(const std::string& userID);
  Routine Load(std::string userID);
  static Routine TakeAccount(std::string userID);
  Routine SendChanges(std::string userID);
  void GoOnWithLocalRecord();
  Routine TakeRecordOnceSignedIn();

  // Writers of the friends board (CloudWriters.cpp).
  void WriteFriendsBoard(const std::string& child, const std::string& json, std::string_view logLine) const;

  // Friends (CloudFriends.cpp).
  Routine LoadFriendsBoard(std::string userID);
  void AdoptFriendsBoard(const std::string& path);

  // The account whose record is reached for, once its load has begun; and the path of the friends board, once read.
  std::string userID_, userFacebookReference_;
  bool isSending_ = false;
};
