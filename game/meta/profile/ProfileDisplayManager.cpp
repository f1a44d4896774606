/*
 * Fills the profile page from whichever sign-in is active and pays the share reward once.
 * LoadProfile is the full refresh, run at start and after a logout; UpdateProfile and
 * UpdateProfilePicture change the page when a name or picture is handed in. The share button's
 * look and the payment both depend on the saved gotShareReward mark, so PrepareShareButton has to
 * run again whenever that mark changes.
 */
#include "game/meta/profile/ProfileDisplayManager.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/profile/ProfileConnectionDisplay.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/links/ShareManager.h"
#include "game/services/signin/GooglePlayServiceManager.h"
#include "game/services/social/FacebookGamingServiceManager.h"

namespace {

FacebookGamingServiceManager& Social() { return *FacebookGamingServiceManager::Instance; }
int ShareReward() { return RemoteManager::Instance->SoftPriceValues.shareReward.price; }

}  // namespace

void ProfileDisplayManager::OnCreate() {
  // A second page destroys its own object and leaves Instance pointing at the first.
  if (Instance) return Object()->Destroy();
  Instance = this;
}

// The social network takes precedence over the games platform. With neither, the name is hidden
// but the picture is left as it was.
void ProfileDisplayManager::LoadProfile() {
  PrepareShareButton();
  GooglePlayServiceManager& platform = *GooglePlayServiceManager::Instance;
  if (Social().IsFacebookLoggedIn()) {
    Log::Info("Facebook is active and user is logged in!");
    Social().LoadUserData(false);
  } else if (platform.IsLogin) {
    StartRoutine(platform.LoadPicture());
    ShowName(platform.GetUsername());
  } else {
    usernameText->Object()->SetActive(false);
  }
  profileConnectionDisplay->Facebook(Social().IsFacebookLoggedIn());
}

void ProfileDisplayManager::UpdateProfilePicture(Sprite picture) {
  if (picture) profilePicture->sprite = picture;
}

void ProfileDisplayManager::UpdateProfile(Sprite picture, const std::string& username) {
  UpdateProfilePicture(picture);
  ShowName(username);
  profileConnectionDisplay->Facebook(Social().IsFacebookLoggedIn());
}

// Switches the label back on as well, since LoadProfile hides it when nobody is signed in.
void ProfileDisplayManager::ShowName(const std::string& username) {
  usernameText->SetText(username);
  usernameText->Object()->SetActive(true);
}

void ProfileDisplayManager::PrepareShareButton() {
  const bool isPaid = DataManager::User().gotShareReward;
  shareRewardAmount->SetNumber(ShareReward());
  shareRewardAmount->Object()->SetActive(!isPaid);
  shareRewardIcon->Object()->SetActive(!isPaid);
  shareText->Object()->SetActive(!isPaid);
  shareTextInButton->Object()->SetActive(isPaid);
}

// Nothing is paid here: the reward hangs on the callback handed to Share.
void ProfileDisplayManager::OnClick_ShareButton() {
  ShareManager::Instance->Share(Bind(this, &ProfileDisplayManager::PayShareReward));
}

// The mark is set first, so that the wallet's save holds both or neither.
void ProfileDisplayManager::PayShareReward() {
  // The exchange sets the mark and answers its old value, so a second share finds it true and
  // leaves before any coins are added.
  if (std::exchange(DataManager::User().gotShareReward, true)) return;
  Wallet::AddCoin(ShareReward(), ItemType::Share);
  PrepareShareButton();
}

void ProfileDisplayManager::OnClick_SignInFacebook() {
  if (!Social().IsFacebookLoggedIn()) Social().FacebookLogin();
}

// LoadProfile runs even when there was no login to end, and it asks for the login state afresh to
// choose what to show.
void ProfileDisplayManager::OnClick_LogoutFacebook() {
  if (Social().IsFacebookLoggedIn()) Social().FacebookLogout();
  LoadProfile();
}
