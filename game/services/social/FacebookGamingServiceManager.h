#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/services/social/FacebookFriendData.h"

struct SocialResult;

// Connects the game to the social network: the login, the player's profile, and the friends with their scores. A load
// of the friends ends in "winPanelFacebookLogin"; a failed login or load in "winPanelFriendsWontLoad".
class FacebookGamingServiceManager : public Component {
 public:
  struct FriendEntry {
    std::string id, name;
  };

  static inline Ref<FacebookGamingServiceManager> Instance;

  void OnCreate() override { KeepFirstInstance(Instance); }
  void OnStart() override;

  bool IsFacebookLoggedIn() const;
  void FacebookLogin();
  void FacebookLogout();
  bool IsFirstLogin() const;
  void LoginReward();
  void FacebookShare();

  // Loads the profile and the friends; once the profile is there, it only refreshes it unless forced.
  void LoadUserData(bool forceReload);
  void GetFriendsPlayingThisGame();
  bool UserDataLoaded() const { return isLoadedPicture_ && isLoadedUser_; }
  Sprite GetProfilePicture() const { return userPicture_; }
  const std::string& GetUsername() const { return username_; }
  const std::string& GetUserID() const { return userID_; }

  // The friends of the last answer, less those who turned out to have no scores.
  std::vector<FriendEntry> userFriendsList;
  // Those whose scores have been read, each once.
  std::vector<FacebookFriendData> userFriendDataList;

 private:
  void OnInitialized();
  Routine WaitLogin();
  void AuthCallBack(const SocialResult& result);
  static void LogTokenOwner(std::string_view caption);
  Routine CheckFirstLogin(std::string userId);
  void StoreSocialId(const std::string& id) const;
  void ShareCallback(const SocialResult& result);

  void LoadProfile();
  void LoadUserInfo(const SocialResult& result);
  void SetUserInfo(const SocialResult& result);
  void LoadUserPicture(const SocialResult& result);
  void SetUserPictureFromFacebook(const SocialResult& result);
  void UpdateProfile();

  Routine GiveUpOnFriendsList();
  void FriendsLoadCallback(const SocialResult& result);
  void LoadFriend(const FriendEntry& entry, const SocialResult& result);
  Routine WaitForFacebookFriendsLoading();

  bool isLoadedPicture_ = false, isLoadedUser_ = false;
  Sprite userPicture_;
  std::string username_, userID_;
  RoutineHandle waitLogin_, firstLoginCheck_, friendsWait_;
};
