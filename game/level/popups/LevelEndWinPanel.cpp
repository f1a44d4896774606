/*
 * Open sets up the social area, title and leaderboard button, shows the popup, then starts the
 * chef's dance and two routines that run side by side, one for the stars and one for the score.
 * The social area is in one of three states, set by ShowSocial: a login click moves it to loading,
 * and the two events move it on to the friends board or back to the login.
 */
#include "game/level/popups/LevelEndWinPanel.h"

#include "engine/core/Runtime.h"
#include "game/foundation/events/EventNames.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/foundation/tween/Tween.h"
#include "game/level/chef/DumoController.h"
#include "game/level/chef/DumoManager.h"
#include "game/level/popups/LevelEndStarController.h"
#include "game/level/score/ScoreManager.h"
#include "game/meta/profile/FacebookLeaderboardDisplayManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/signin/LeaderboardManager.h"
#include "game/services/social/FacebookGamingServiceManager.h"
#include "platform/Device.h"

namespace {

// For one star, two and three.
constexpr std::array kDances{DumoAnimationState::DanceLow, DumoAnimationState::DanceMedium,
                             DumoAnimationState::DanceHigh};

bool IsLoggedIn() { return FacebookGamingServiceManager::Instance->IsFacebookLoggedIn(); }

}  // namespace

void LevelEndWinPanel::OnCreate() {
  LevelTitledPopup::OnCreate();
  panelDumoObject->SetActive(false);
}

void LevelEndWinPanel::OnEnable() {
  VaskEventManager::StartListening(events::kWinPanelFacebookLogin, this, &LevelEndWinPanel::LoggedInFacebook);
  VaskEventManager::StartListening(events::kWinPanelFriendsWontLoad, this, &LevelEndWinPanel::WontLoadFriends);
}

void LevelEndWinPanel::OnDisable() {
  VaskEventManager::StopListening(events::kWinPanelFacebookLogin, this, &LevelEndWinPanel::LoggedInFacebook);
  VaskEventManager::StopListening(events::kWinPanelFriendsWontLoad, this, &LevelEndWinPanel::WontLoadFriends);
}

void LevelEndWinPanel::Open() {
  ShowSocial(IsLoggedIn() ? Social::Friends : Social::Login);
  ShowLoginReward();
  ShowTitle();
  leaderboardButtonImage->Object()->SetActive(!LevelHolder::Get().IsEvent());
  LevelTitledPopup::Open();
  // Without a network the friends board is still the chosen state, but nothing is prepared for it.
  if (IsLoggedIn() && Service<Device>().IsNetworkReachable()) FacebookLeaderboardDisplayManager::Instance->Prepare();

  DumoManager& chef = *DumoManager::Instance;
  panelDumoObject->SetActive(true);
  // The chef's flag is set before UpdateActiveDumo, and the dance is requested last, after
  // Interrupt.
  chef.levelEndWinDumoController->isActive = true;
  chef.UpdateActiveDumo();
  chef.Interrupt();

  const int score = ScoreManager::Instance->GetScore();
  // Counts the thresholds reached, one exactly met included. With thresholds 100, 200 and 300, a
  // score of 200 gives 2 stars and so kDances[1], the medium dance. With no star the index would
  // be -1, hence the check before the dance.
  const auto starCount = static_cast<int>(
      std::ranges::count_if(ScoreManager::Instance->starScores, [score](int threshold) { return score >= threshold; }));
  if (starCount > 0) chef.PlayAnimation(kDances[starCount - 1], true, DumoManager::kEndless);
  StartRoutine(LightStars(starCount));
  StartRoutine(CountUp(score));
}

Routine LevelEndWinPanel::LightStars(int starCount) {
  // The wait is the length of the first star's clip, so each entrance has its time before the next
  // star lights. The clip is read even for no stars, so the list must never be empty, and it needs
  // a controller for every star earned.
  const float interval = starControllerList.front()->animator->Clips().front().length;
  for (int i = 0; i < starCount; ++i) {
    starControllerList[i]->Light();
    co_await Seconds(interval);
  }
}

Routine LevelEndWinPanel::CountUp(int score) {
  // A score of 250 reads 125 at factor 0.5. The lambda may capture by reference because the
  // coroutine's frame keeps `score` alive while it waits.
  co_await Tween(scoreCountTime, Curve::Linear(),
                 [&](float factor) { scoreText->SetNumber(static_cast<int>(static_cast<float>(score) * factor)); });
  // Sets the exact figure at the end, since the product is cut down to a whole number and a float
  // cannot hold every large int.
  scoreText->SetNumber(score);
}

void LevelEndWinPanel::ShowSocial(Social state) {
  facebookLogin->SetActive(state == Social::Login);
  loadingObject->SetActive(state == Social::Loading);
  friendsObject->SetActive(state == Social::Friends);
}

// Only a first login is rewarded.
void LevelEndWinPanel::ShowLoginReward() {
  rewardObject->SetActive(DataManager::Record().fbid.empty());
  facebookRewardText->SetNumber(RemoteManager::Instance->SoftPriceValues.fbConnectReward.price);
}

void LevelEndWinPanel::LoggedInFacebook() {
  ShowSocial(Social::Friends);
  FacebookLeaderboardDisplayManager::Instance->Prepare();
}

void LevelEndWinPanel::OnClick_FacebookLogin() {
  // Someone already logged in only loses the button; no second login is started.
  if (IsLoggedIn()) return facebookLogin->SetActive(false);
  ShowSocial(Social::Loading);
  FacebookGamingServiceManager::Instance->FacebookLogin();
}

void LevelEndWinPanel::OnClick_Leaderboard() { LeaderboardManager::Get().ShowLeaderboard(); }

void LevelEndWinPanel::Close() {
  panelDumoObject->SetActive(false);
  LevelTitledPopup::Close();
}

void LevelEndWinPanel::OnClick_Next() {
  Close();
  PanelManager::Instance->OpenPopup(PanelPopupType::TipBox);
}
