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
// takes the stored record or uploads the local one; after that each change is written field by field.
//
// A run that never got the stored record writes nothing and marks the local record unsent, so that the next load
// keeps it. A write that the cloud refuses leaves the same mark. A record belongs to the account that it was sent as,
// or that was signed in to while it could not be sent: it is never merged into another account's nor sent as its, and
// another account with no record in the cloud begins with a new player's. A record that no account has had yet, such
// as that of an offline first run, goes to the first account that signs in.
class FirebaseDatabaseManager : public Component {
 public:
  static inline Ref<FirebaseDatabaseManager> Instance;

  void OnCreate() override { KeepFirstInstance(Instance); }
  void OnStart() override;

  bool IsLoggedIn() const;

  // The writers of the player's record. They do nothing for a player who is not signed in, and are not awaited.
  void UpdateDataCoin(int value);
  void UpdateDataVersion(int value);
  void UpdateDataUserLevelScores(const std::vector<int>& newList);
  void UpdateDataUserPowerUps(const std::vector<int>& amount);
  void UpdateDataUserPowerUpAmount(PowerUpType powerUpType, int amount);
  void UpdateDataUserSupports(const std::vector<int>& amount);
  void UpdateDataUserSupportAmount(SupportType supportType, int amount);
  void UpdateDataUserTipBox(const std::vector<int>& amount);
  void UpdateEventScore(const std::string& eventName, const std::vector<int>& scoreList);
  void UpdateDataFacebookID(bool isLoggedIn, const std::string& fbID);
  // These send their field as it stands in the local record, so put it there first.
  void UpdateUserHeart();
  void UpdateUserIAP();
  void UpdateUserAdLevel();
  void UpdateUserLuckySpin();
  void UpdateUserHeartFillTime();
  void UpdateInfiniteHeart();
  void UpdateQuest();
  void UpdateAchievement();
  void UpdateFreeTipBox();
  void UpdateDeliveredPurchases();
  // Sends, as one update, the writes of the player's record that waited while DataManager held its saves: changes that
  // belong together reach the cloud together or not at all. Answers whether they are safe: taken, or refused with the
  // record marked unsent on disk, so that the next load keeps them.
  bool SendHeldWrites();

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
  static Routine RemoveOutdatedRecord(std::string path);
  // For an account that has no record in the cloud: sends the phone's, or a new player's when the phone's is another
  // account's.
  Routine Upload(std::string userID);
  Routine Merge(std::string userID);
  // Makes `record` the phone's record for the account, and sends it whole.
  void SaveUser(const std::string& userID, UserSave record);
  void Connect(const std::string& userID);
  void CompleteLoad();
  void GoOnWithLocalRecord();
  Routine MarkUnsentOnceSignedIn();
  // Answers whether the mark is on disk.
  static bool MarkUnsent(const std::string& userID);

  // Writers (CloudWriters.cpp).
  void WriteUser(const std::string& child, const std::string& json, std::string_view logLine);
  void WriteFriendsBoard(const std::string& child, const std::string& json, std::string_view logLine) const;
  void WriteUnder(const std::string& reference, const std::string& child, const std::string& json) const;
  void HoldWrite(std::string child, const std::string& json);

  // Friends (CloudFriends.cpp).
  Routine LoadFriendsBoard(std::string userID);
  void AdoptFriendsBoard(const std::string& path);

  // The paths of the player's two nodes, each empty until its load has succeeded.
  std::string userReference_, userFacebookReference_;
  // The children of the player's record written while the saves are held, none inside another, in order.
  std::vector<std::pair<std::string, std::string>> heldWrites_;
};
