// Coins, helpers and hearts; ads and their revenue; purchases.

#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "game/services/ads/AdNetwork.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "platform/AdMediation.h"
#include "platform/Product.h"

using Standard = EventAnalytics;
using enum ResourceFlow;

// For coins the source serves as both item type and item id. The percentage goes only into the
// event: 50 coins at 20 are reported as an amount of 50, with 20 beside it and no arithmetic done.
void AnalyticsManager::AddResource(int amount, ItemType source, int percentage) {
  Resource(Source, "Coin", amount, EnumName(source), EnumName(source));
  LogEvent(Standard::kEarnVirtualCurrency,
           {{Standard::kValue, amount}, {"percentage", percentage}, {"source", EnumName(source)}});
}

// The reported type is the name of the enum value, so renaming a value in PowerUpType also changes
// what is sent.
void AnalyticsManager::AddPowerup(PowerUpType powerUpType, int amount, ItemType source) {
  AddHelper("earn_powerup", EnumName(powerUpType), amount, source);
}

void AnalyticsManager::AddSupport(SupportType supportType, int amount, ItemType source) {
  AddHelper("earn_support", EnumName(supportType), amount, source);
}

// Each helper is booked as a currency of its own, with its name as both currency and item id.
// Adding 3 of one gives a resource gain of 3 in that currency and one event with value 3, not
// three events.
void AnalyticsManager::AddHelper(const std::string& eventName, const std::string& helper, int amount, ItemType source) {
  Resource(Source, helper, amount, EnumName(source), helper);
  LogEvent(eventName, {{Standard::kValue, amount}, {"source", EnumName(source)}, {"type", helper}});
}

// The currency name has to match the one in SubtractHeart, or gains and losses would be booked
// under two currencies.
void AnalyticsManager::AddHeart(int amount, ItemType source) {
  Resource(Source, "Heart", amount, EnumName(source), "Heart");
  LogEvent("earn_heart", {{Standard::kValue, amount}, {"source", EnumName(source)}});
}

// The amount is passed on as it is given; the Sink flow, not a minus sign, marks it as spent.
void AnalyticsManager::SubtractResource(int amount, ItemType source) {
  Resource(Sink, "Coin", amount, EnumName(source), EnumName(source));
  LogEvent(Standard::kSpendVirtualCurrency, {{Standard::kValue, amount}, {"source", EnumName(source)}});
}

// One call stands for one powerup used. The event has no amount, so uses are counted by counting
// events.
void AnalyticsManager::SubtractPowerup(PowerUpType powerUpType) {
  Resource(Sink, EnumName(powerUpType), 1, "Level", EnumName(powerUpType));
  LogEvent("spend_powerup", {{"type", EnumName(powerUpType)}});
}

// Also one unit a call, booked under "LevelStart" where a powerup is booked under "Level".
void AnalyticsManager::SubtractSupport(SupportType supportType) {
  Resource(Sink, EnumName(supportType), 1, "LevelStart", EnumName(supportType));
  LogEvent("spend_support", {{"type", EnumName(supportType)}});
}

// A heart has a single reported cause of loss, so the source is fixed here and not passed in.
void AnalyticsManager::SubtractHeart() {
  Resource(Sink, "Heart", 1, "LevelFail", "Heart");
  LogEvent("spend_heart", {{"source", "LevelFail"}});
}

void AnalyticsManager::AdRequest(const std::string& adNetwork, AdType adType, Reward reward) {
  AdEvent(AdAction::Request, "ad_request", adNetwork, adType, reward);
}

void AnalyticsManager::AdLoaded(const std::string& adNetwork, AdType adType, Reward reward) {
  AdEvent(AdAction::Loaded, "ad_loaded", adNetwork, adType, reward);
}

void AnalyticsManager::AdShown(const std::string& adNetwork, AdType adType, Reward reward) {
  AdEvent(AdAction::Show, "ad_shown", adNetwork, adType, reward);
}

// The reward isn't optional here, unlike in most of the other ad calls, because only a rewarded
// video can be closed too early to pay. The action is Undefined, so the event name is what tells a
// rejection apart.
void AnalyticsManager::AdReject(const std::string& adNetwork, AdType adType, AdRewardType reward) {
  AdEvent(AdAction::Undefined, "ad_rejected", adNetwork, adType, reward);
}

// Covers failed loads, failed shows, unavailable videos and openings that ran out of time; the
// reason tells them apart.
void AnalyticsManager::AdFailed(const std::string& adNetwork, AdType adType, Reward reward, const std::string& reason) {
  AdEvent(AdAction::FailedShow, "ad_failed", adNetwork, adType, reward, reason);
}

void AnalyticsManager::AdClicked(const std::string& adNetwork, AdType adType, Reward reward) {
  AdEvent(AdAction::Clicked, "ad_clicked", adNetwork, adType, reward);
}

// Takes no ad type, since only a rewarded video earns a reward.
void AnalyticsManager::AdRewarded(const std::string& adNetwork, AdRewardType reward) {
  AdEvent(AdAction::RewardReceived, "ad_rewarded", adNetwork, AdType::RewardedVideo, reward);
}

// The common path of the ad calls above, with one report to product analytics and one to event
// analytics. Both carry the same network and type, but an absent reward is treated differently in
// each.
void AnalyticsManager::AdEvent(AdAction action, const std::string& eventName, const std::string& adNetwork,
                               AdType adType, Reward reward, const std::optional<std::string>& reason) {
  // Needed here because the next call goes straight to the service and not through one of the
  // muting helpers.
  if (DEBUG) return;
  // Without a reward the text "Interstitial" fills the last argument, while the event below simply
  // omits its reward parameter.
  Service<ProductAnalytics>().Ad(action, adType, adNetwork, reward ? EnumName(*reward) : "Interstitial");

  EventParameters parameters{{"ad_network", adNetwork}, {"ad_type", EnumName(adType)}};
  if (reward) parameters.push_back({"ad_reward_type", EnumName(*reward)});
  if (reason) parameters.push_back({"ad_failed_reason", *reason});
  LogEvent(eventName, parameters);
}

// Revenue is real even in a muted run.
void AnalyticsManager::AdRevenue(const AdImpression& impressionData) {
  // Calls the service directly, because LogEvent would drop the event while DEBUG is set.
  Service<EventAnalytics>().LogEvent("ad_impression",
                                     {{"value", impressionData.revenue},
                                      {"currency", "USD"},
                                      {"ad_platform", Ads::NetworkName()},
                                      {"ad_source", impressionData.adNetwork},
                                      {"ad_unit_name", impressionData.adUnit},
                                      {"ad_format", impressionData.instanceName}},
                                     "");
}

bool AnalyticsManager::IAPEvent(const Product& product, const std::string& receipt, const std::string& signature) {
  // True tells the caller that nothing is left to send, so a muted run doesn't keep repeating the
  // sale.
  if (DEBUG) return true;
  // The price is rounded, not cut off: in double arithmetic 19.99 * 100 falls just under 1999, and
  // a bare cast would send 1998.
  return Service<ProductAnalytics>().Business({.currency = product.isoCurrencyCode,
                                               .cents = static_cast<int>(std::lround(product.localizedPrice * 100)),
                                               .itemType = EnumName(ItemType::IAP),
                                               .itemId = product.definition.storeSpecificId,
                                               .cartType = "Store",
                                               .receipt = receipt,
                                               .signature = signature,
                                               .transactionId = product.transactionId});
}
