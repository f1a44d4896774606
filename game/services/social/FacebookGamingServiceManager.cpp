// Starting the client, logging in and out, and sharing.

#include "game/services/social/FacebookGamingServiceManager.h"

#include <fmt/chrono.h>

#include "engine/core/Runtime.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/AppSetting.h"
#include "game/services/FlagText.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "platform/Awaited.h"
#include "platform/CloudDatabase.h"
#include "platform/SocialNetwork.h"

// Initialization may have happened before this component started. Then only the activation is left
// to do; otherwise OnInitialized does it once the client answers.
void FacebookGamingServiceManager::OnStart() {
  SocialNetwork& social = Service<SocialNetwork>();
  Log::Info("Facebook Start Initialize => {}", FlagText(social.IsInitialized()));
  Log::Info("Facebook Start LoggedIn => {}", FlagText(social.IsLoggedIn()));
  if (social.IsInitialized()) {
    social.ActivateApp();
    Log::Info("FB Already Initialized. FB LoggedIn: {}", FlagText(social.IsLoggedIn()));
  } else {
    // The second callback stops scaled time while the game is hidden and lets it run again when
    // the game is shown.
    social.Initialize(Bind(this, &FacebookGamingServiceManager::OnInitialized),
                      Bind(this, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }));
  }
  // Started in both cases, since the routine itself waits for the initialization. The handle is
  // kept so that AuthCallBack can stop it.
  waitLogin_ = StartRoutine(WaitLogin());
}

void FacebookGamingServiceManager::OnInitialized() {
  SocialNetwork& social = Service<SocialNetwork>();
  if (!social.IsInitialized()) return Log::Error("Couldn't initialize");
  social.ActivateApp();
  Log::Info("FB Initialized. FB LoggedIn: {}", FlagText(social.IsLoggedIn()));
}

// Picks up a login of an earlier run. One that the player makes meanwhile loads its data by itself.
Routine FacebookGamingServiceManager::WaitLogin() {
  // The limit counts only the login tests; the wait for the initialization before them has none.
  constexpr int kMostTests = 500;
  SocialNetwork& social = Service<SocialNetwork>();
  while (!social.IsInitialized()) co_await NextFrame();
  Log::Info("Facebook is Initialized");

  // The first test comes without a wait, so 500 tests span 499 frames. After that, only a login
  // through FacebookLogin loads the data.
  for (int tests = 1; !social.IsLoggedIn(); ++tests) {
    if (tests == kMostTests) co_return Log::Info("Not logged in to Facebook");
    co_await NextFrame();
  }
  Log::Info("FB Login Status : {}", FlagText(true));
  social.ActivateApp();
  Log::Info("FB Activated");
  LoadUserData(false);
}

bool FacebookGamingServiceManager::IsFacebookLoggedIn() const { return Service<SocialNetwork>().IsLoggedIn(); }

// The friends permission is what lets the later request for "/me/friends" name anyone.
void FacebookGamingServiceManager::FacebookLogin() {
  Service<SocialNetwork>().LogIn({"public_profile", "email", "user_friends"},
                                 Bind(this, &FacebookGamingServiceManager::AuthCallBack));
}

void FacebookGamingServiceManager::AuthCallBack(const SocialResult& result) {
  // The client's own state decides, not the answer. The event tells listeners that no friends will
  // come.
  if (!IsFacebookLoggedIn()) {
    VaskEventManager::TriggerEvent(events::kWinPanelFriendsWontLoad);
    return Log::Error("Facebook Login Error => {}", result.error);
  }
  // Otherwise WaitLogin would notice this login too and load the same data a second time.
  waitLogin_.Stop();
  Log::Info("Connected to Facebook with {} id", result.userId);
  LogTokenOwner("Current Access Token");
  // Asked before LoadUserData, which can store the id at once when the profile is already loaded.
  // The test for a running check keeps a second login from starting a second payment while the
  // cloud has not yet answered.
  if (IsFirstLogin() && !firstLoginCheck_.IsRunning()) firstLoginCheck_ = StartRoutine(CheckFirstLogin(result.userId));
  LoadUserData(false);
  AnalyticsManager::Instance->Event("connect", "facebook");
}

// Whose the token is and when it ends. The token itself stays inside the client.
void FacebookGamingServiceManager::LogTokenOwner(std::string_view caption) {
  const auto token = Service<SocialNetwork>().CurrentAccessToken();
  if (!token) return;
  Log::Info("{}: {}", caption, token->userId);
  // Cut down to whole seconds and printed in UTC, so the log does not depend on the phone's time
  // zone.
  const std::chrono::sys_seconds expiry(floor<std::chrono::seconds>(token->expiry.time_since_epoch()));
  Log::Info("{} Expiration Time: {:%F %T}", caption, fmt::gmtime(std::chrono::system_clock::to_time_t(expiry)));
}

// A stored id without any scores still counts as a first login. This only opens the question:
// CheckFirstLogin asks the cloud before anything is paid.
bool FacebookGamingServiceManager::IsFirstLogin() const {
  return DataManager::Record().fbid.empty() || DataManager::User().UserFacebookFirebaseDatabase.userLevelScore.empty();
}

// The id is taken by value because the routine runs on over later frames, when the answer it came
// from may be gone.
Routine FacebookGamingServiceManager::CheckFirstLogin(std::string userId) {
  if (!IsPathSegment(userId)) co_return Log::Error("Facebook Login Error => The answer holds no usable id");
  Awaited<std::optional<bool>> exists;
  FirebaseDatabaseManager::Instance->IsFacebookUserExistsInDatabase(userId, exists.Receiver());
  while (!exists.HasArrived()) co_await NextFrame();

  // There are three outcomes: true, false, and no value when the cloud could not tell. Only a
  // definite false pays, so a failed lookup never gives coins to a player who may have had them.
  const bool isKnownAbsent = exists.Value() == false;
  if (!isKnownAbsent) co_return;
  // With the id stored, logging in again cannot pay again, even if the profile never loads.
  StoreSocialId(userId);
  LoginReward();
}

// Pays each time it is called, without a check of its own; CheckFirstLogin is what limits it. The
// amount comes from the remote prices.
void FacebookGamingServiceManager::LoginReward() {
  Wallet::AddCoin(RemoteManager::Instance->SoftPriceValues.fbConnectReward.price, ItemType::FBLogin);
}

// The cloud's writer skips an id that the local record already holds, so it goes first.
void FacebookGamingServiceManager::StoreSocialId(const std::string& id) const {
  FirebaseDatabaseManager::Instance->UpdateDataFacebookID(IsFacebookLoggedIn(), id);
  // The exchange stores the new id and hands back the old one, so the record is saved only when
  // the id changed. UpdateProfile can therefore call this on each refresh without a needless save.
  if (std::exchange(DataManager::Record().fbid, id) != id) DataManager::Instance->Save();
}

void FacebookGamingServiceManager::FacebookLogout() {
  Service<SocialNetwork>().LogOut();
  // With the flags down, the next LoadUserData loads the whole profile instead of refreshing the
  // one of the player who left.
  isLoadedPicture_ = isLoadedUser_ = false;
  // If the wait ran on, the emptied lists would look complete to it, 0 of 0, and it would announce
  // friends after the logout.
  friendsWait_.Stop();
  userFriendsList.clear();
  userFriendDataList.clear();
}

void FacebookGamingServiceManager::FacebookShare() {
  const SocialLink link{AppSetting("socialShareUrl"), "Check it out!", "Tamrel Dumo is waiting you!",
                        AppSetting("socialSharePictureUrl")};
  Service<SocialNetwork>().ShareLink(link, Bind(this, &FacebookGamingServiceManager::ShareCallback));
}

void FacebookGamingServiceManager::ShareCallback(const SocialResult& result) {
  if (result.Failed()) return Log::Info("ShareLink Error: {}", result.error);
  // A share can succeed without a post id, so an empty one is logged as a plain success.
  Log::Info("{}", result.postId.empty() ? "ShareLink success!" : result.postId);
}
