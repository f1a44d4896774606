/*
 * Reads and writes the boards of scores that Facebook friends see, one node for each user id.
 * LoadFacebookData waits for the player's own record, reads the board, merges it with that
 * record's gains and writes the result to both the cloud and the save. The two lookups below it
 * read other boards through the same ReadFriendsBoard: one answers whether a board exists, the
 * other sorts a friend into the social manager's lists. A failed read is kept apart from a missing
 * board throughout, since a missing one leads to creating a board or dropping a friend.
 */
#include "engine/core/Runtime.h"
#include "game/playerdata/cloud/CloudJson.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/social/FacebookGamingServiceManager.h"
#include "platform/Awaited.h"
#include "platform/CloudDatabase.h"

namespace {

using FriendsBoard = UserFacebookFirebaseDatabase;

std::string FriendsBoardPath(const std::string& userID) { return "FB_Users/" + userID; }

// An id that is not one name fails the read, since it would reach some other node.
void ReadFriendsBoard(const std::string& userID, const Callback<CloudRead>& onRead) {
  if (IsPathSegment(userID)) return Service<CloudDatabase>().Read(FriendsBoardPath(userID), onRead);
  // Posted, not called on the spot, so that the failure comes through the callback later, as an
  // answer from the database would.
  Runtime::Current().Post([onRead] { onRead({Outcome::Faulted}); });
}

// A failed read leaves both lists as they are. A missing or unreadable board takes the player off
// userFriendsList, and a readable one adds the player to userFriendDataList unless the id is there
// already.
void OnFriendRead(FacebookFriendData player, const CloudRead& read) {
  if (read.outcome != Outcome::Completed) {
    return Log::Error("FirebaseDatabaseManager => FindFacebookFriendInDatabase Task Failed");
  }
  Log::Info("User found");

  auto& social = *FacebookGamingServiceManager::Instance;
  const std::optional<FriendsBoard> board = read.json ? CloudJson::Read<FriendsBoard>(*read.json) : std::nullopt;
  if (!board) {
    Log::Info("Cant find any FB_USERS Data");
    std::erase_if(social.userFriendsList, [&](const auto& entry) { return entry.id == player.userID; });
  } else if (std::ranges::count(social.userFriendDataList, player.userID, &FacebookFriendData::userID) == 0) {
    player.userLevelScore = board->userLevelScore;
    player.eventScores = board->eventScores;
    social.userFriendDataList.push_back(std::move(player));
  }
}

}  // namespace

void FirebaseDatabaseManager::LoadFacebookData(const std::string& userID) { StartRoutine(LoadFriendsBoard(userID)); }

// `userID` is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
Routine FirebaseDatabaseManager::LoadFriendsBoard(std::string userID) {
  // The path stays empty until AdoptFriendsBoard sets it, so a failed load leaves no board to
  // write to.
  userFacebookReference_.clear();
  // The board is brought up to the player's own scores, so those have to be there.
  co_await Until([this] { return IsCompletedLoad; });

  Awaited<CloudRead> read;
  if (IsPathSegment(userID)) Service<CloudDatabase>().KeepSynced(FriendsBoardPath(userID));
  ReadFriendsBoard(userID, read.Receiver());
  Log::Info("Firebase trying to get user facebook data...");
  while (!read.HasArrived()) co_await NextFrame();

  const std::optional<std::string>& json = read.Value().json;
  const bool isRead = read.Value().outcome == Outcome::Completed;
  UserFacebookFirebaseDatabase = isRead && json ? CloudJson::Read<FriendsBoard>(*json) : std::nullopt;
  // No JSON after a completed read means a new user, whose board is then created. JSON that cannot
  // be parsed is a failure instead, because adopting it would overwrite a board that exists.
  if (!isRead || (json && !UserFacebookFirebaseDatabase)) {
    Log::Warning("FAIL => Load Facebok Data");
  } else {
    AdoptFriendsBoard(FriendsBoardPath(userID));
  }
}

void FirebaseDatabaseManager::AdoptFriendsBoard(const std::string& path) {
  userFacebookReference_ = path;
  FriendsBoard& board = DataManager::User().UserFacebookFirebaseDatabase;
  if (UserFacebookFirebaseDatabase) {
    Log::Info("(Success) FacebookUserData is exists...");
    Log::Info("(Success) UserData override from Firebase...");
    board = FriendsBoard::MergeCopy(*UserFacebookFirebaseDatabase);
  }
  // Levels won while logged out, or on another phone, never reached the board.
  board.KeepGainsOf(DataManager::Record());

  // An existing board gets just its level score and event scores updated; a new one is written
  // whole. Both come after KeepGainsOf, so the cloud receives the merged scores.
  if (UserFacebookFirebaseDatabase) {
    UpdateDataUserFacebookLevelScore(board.userLevelScore);
    WriteFriendsBoard("eventScores", CloudJson::Write(board.eventScores), "Update => eventScores");
  } else {
    Service<CloudDatabase>().SetJson(path, CloudJson::Write(board));
    Log::Info("Firebase User Facebook Data Crated and Saved..");
  }
  if (!DataManager::Instance->Save()) Log::Error("LoadFacebookData => FAIL => Save DataManager");
}

// Answers true for a board, false for none and nullopt when the read failed, so callers can tell
// "no such user" from "not known". The board's content is not parsed here.
void FirebaseDatabaseManager::IsFacebookUserExistsInDatabase(const std::string& userID,
                                                             Callback<std::optional<bool>> onAnswer) {
  const auto answer = [onAnswer = std::move(onAnswer)](const CloudRead& read) {
    if (read.outcome != Outcome::Completed) {
      Log::Error("FirebaseDatabaseManager => FindInFacebookDatabase Task Failed");
      return onAnswer(std::nullopt);
    }
    Log::Info("User found");
    onAnswer(read.json.has_value());
  };
  ReadFriendsBoard(userID, Bind(this, answer));
}

void FirebaseDatabaseManager::FindFacebookFriendInDatabase(const std::string& userID, const std::string& username,
                                                           Sprite friendPicture) {
  // The scores are still missing here; OnFriendRead fills them in from the board.
  const FacebookFriendData player{userID, username, friendPicture};
  ReadFriendsBoard(userID, Bind(this, std::bind_front(OnFriendRead, player)));
}
