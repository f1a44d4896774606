#pragma once

#include <vector>

#include "game/level/popups/LevelTitledPopup.h"

class Image;
class LevelEndStarController;

// The win popup. The score counts up and the stars light while the chef dances; below them stands the friends board,
// or the login that would bring it. It leads on to the tip box.
class LevelEndWinPanel : public LevelTitledPopup {
 public:
  Ref<Label> scoreText, facebookRewardText;
  Node panelDumoObject, friendsObject, loadingObject, facebookLogin, rewardObject;
  Ref<Image> leaderboardButtonImage;
  std::vector<Ref<LevelEndStarController>> starControllerList;
  float scoreCountTime = 1;

  ::PanelPopupType PanelPopupType() const override { return PanelPopupType::LevelEndWin; }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Open() override;
  void Close() override;

  void OnClick_Next();
  void OnClick_FacebookLogin();
  void OnClick_Leaderboard();

 private:
  enum class Social { Login, Loading, Friends };

  void ShowSocial(Social state);
  void ShowLoginReward();
  void LoggedInFacebook();
  void WontLoadFriends() { ShowSocial(Social::Login); }
  Routine LightStars(int starCount);
  Routine CountUp(int score);
};
