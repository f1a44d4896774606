/*
 * Sets up the online services in two steps. StartServices registers the phone's views with the
 * runtime and fetches the store listener; BuildServiceManagers then hangs the managers under the
 * given root, each on a named object, with the ad manager and both kinds of ad sharing one.
 */
#include "scenes/services/ServiceManagers.h"

#include "engine/core/Runtime.h"
#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/links/ProcessDeepLinkManager.h"
#include "game/services/links/ShareManager.h"
#include "game/services/notifications/NotificationManager.h"
#include "game/services/signin/GameCenterManager.h"
#include "game/services/signin/GooglePlayServiceManager.h"
#include "game/services/social/FacebookGamingServiceManager.h"
#include "game/services/store/PurchaseManager.h"
#include "game/services/store/VaskIAPStoreListener.h"
#include "scenes/phone/PhoneViews.h"

void StartServices() {
  // Registered under the type PhoneScreens, so code that asks for it need not know PhoneViews.
  Runtime::Current().Provide<PhoneScreens>(std::make_shared<PhoneViews>());
  // The result is dropped on purpose: the call is here so that the listener exists from now on.
  VaskIAPStoreListener::Instance();
}

void BuildServiceManagers(const Node& root) {
  root->AddChild("AnalyticsManager")->Add<AnalyticsManager>();

  const Node ads = root->AddChild("AdManager");
  ads->Add<Ads::AdManager>();
  ads->Add<Ads::InterstitialAd>();
  ads->Add<Ads::RewardedAd>();

  root->AddChild("PurchaseManager")->Add<PurchaseManager>();
  root->AddChild("NotificationManager")->Add<NotificationManager>();
  root->AddChild("ShareManager")->Add<ShareManager>();
  root->AddChild("ProcessDeepLinkManager")->Add<ProcessDeepLinkManager>();
  root->AddChild("FacebookGamingServiceManager")->Add<FacebookGamingServiceManager>();
  root->AddChild("GooglePlayServiceManager")->Add<GooglePlayServiceManager>();
  root->AddChild("GameCenterManager")->Add<GameCenterManager>();
}
