/*
 * Inverts the stored consent, applies and saves it through AdManager, then reports the new value
 * as a user property.
 */
#include "game/services/ads/PersonalizedAdsButtonController.h"

#include "game/services/ads/AdManager.h"
#include "game/services/analytics/AnalyticsManager.h"

void Ads::PersonalizedAdsButtonController::OnClick() {
  const bool consent = !AdManager::GetConsent();
  AdManager::SetConsent(consent);
  AnalyticsManager::Instance->SetAUserProperty("UserPersonalizedAds", consent ? "true" : "false");
}
