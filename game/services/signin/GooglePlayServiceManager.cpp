/*
 * Signs the player in by a chain of callbacks: the games platform authenticates first, its server
 * code then opens the cloud account, and that account's id completes the attempt. A failure at
 * either stage goes to OnFail, which falls back on the local record. The picture is fetched apart
 * from this chain.
 */
#include "game/services/signin/GooglePlayServiceManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scenes.h"
#include "game/data/ScreenTypes.h"
#include "game/meta/profile/ProfileDisplayManager.h"
#include "game/services/FlagText.h"
#include "platform/CloudAuthentication.h"
#include "platform/CloudDatabase.h"
#include "platform/GamesPlatform.h"

void GooglePlayServiceManager::OnStart() { SignIn(); }

void GooglePlayServiceManager::Login() {
  Service<GamesPlatform>().Activate();
  // The outcome is ignored because SignIn authenticates again and judges that answer itself. The
  // scene loads without waiting for it.
  Service<GamesPlatform>().Authenticate(Bind(this, [this](bool /*success*/, const std::string& /*info*/) {
    SignIn();
    Scenes::Load(EnumName(SceneNames::SplashScreen));
  }));
}

void GooglePlayServiceManager::SignIn() {
  // Reopens the attempt, so that code polling the flags does not take the last outcome for the new
  // one.
  IsCompletedTask = IsLogin = false;
  Log::Info("Google Play Service Config Start");
  Service<GamesPlatform>().Activate();
  Log::Info("Google Play Service Login Start");
  Service<GamesPlatform>().Authenticate(Bind(this, &GooglePlayServiceManager::OnAuthenticated));
}

void GooglePlayServiceManager::OnAuthenticated(bool success, const std::string& info) {
  Log::Info("Google Play Service Login Info: {}", info);
  Log::Info("Google Play Service Login Status: {}", FlagText(success));
  if (!success) {
    Log::Warning("FAIL => Games platform sign-in");
    return OnFail();
  }
  Service<CloudAuthentication>().SignIn(Service<GamesPlatform>().ServerAuthCode(),
                                        Bind(this, &GooglePlayServiceManager::OnCloudSignIn));
}

void GooglePlayServiceManager::OnCloudSignIn(Outcome outcome) {
  const auto user = Service<CloudAuthentication>().CurrentUser();
  // A completed call is not enough: there must be a user, and the id must fit into a database
  // path, since it keys the cloud record.
  if (outcome != Outcome::Completed || !user || !IsPathSegment(user->id)) {
    Log::Warning("FAIL => Cloud sign-in");
    return OnFail();
  }
  Log::Info("UserFirebaseDatabase signed in successfully: {} ({})", user->displayName, user->id);
  Complete(user->id);
}

Routine GooglePlayServiceManager::LoadPicture() {
  constexpr int kMostChecks = 100;
  for (int checks = 1; !GetProfilePicture(); ++checks) {
    // The first check needs no wait, so the routine gives up at the 100th failed check, after 99
    // frames.
    if (checks == kMostChecks) co_return;
    co_await NextFrame();
  }
  if (ProfileDisplayManager::Instance) ProfileDisplayManager::Instance->UpdateProfilePicture(GetProfilePicture());
}
