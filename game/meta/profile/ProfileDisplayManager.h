#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Label;
class ProfileConnectionDisplay;

// The profile page: who the player is, by the social network or else by the games platform, and the share button with
// its one reward. The sign-in managers hand it names and pictures as they arrive.
class ProfileDisplayManager : public Component {
 public:
  static inline Ref<ProfileDisplayManager> Instance;

  void OnCreate() override;
  void OnStart() override { LoadProfile(); }

  void LoadProfile();
  void PrepareShareButton();
  // Without a picture, the page keeps the one it has.
  void UpdateProfilePicture(Sprite picture);
  void UpdateProfile(Sprite picture, const std::string& username);

  void OnClick_ShareButton();
  void OnClick_SignInFacebook();
  void OnClick_LogoutFacebook();

  Ref<Image> profilePicture;
  Ref<Label> usernameText;
  Ref<ProfileConnectionDisplay> profileConnectionDisplay;
  // The first three show until the reward is paid, the last from then on.
  Ref<Label> shareRewardAmount;
  Ref<Image> shareRewardIcon;
  Ref<Label> shareText, shareTextInButton;

 private:
  void ShowName(const std::string& username);
  void PayShareReward();
};
