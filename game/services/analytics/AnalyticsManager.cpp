/*
 * Starts the analytics services and holds the last step that reports pass before they leave the
 * game. The first instance prepares the social network client on creation; product analytics
 * starts later, when the event handled by MyStart arrives, and a completed remote fetch decides
 * whether DEBUG mutes reporting. The helpers at the end read that flag on each call, so a change
 * takes effect from the next report on.
 */
#include "game/services/analytics/AnalyticsManager.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/analytics/Reports.h"
#include "platform/Device.h"
#include "platform/SocialNetwork.h"

void AnalyticsManager::OnCreate() {
  // A later instance fails the check and doesn't prepare the client a second time.
  if (KeepFirstInstance(Instance)) PrepareSocialNetwork(Bind(this, &AnalyticsManager::OnGameShown));
}

void AnalyticsManager::OnEnable() {
  VaskEventManager::StartListening(events::kOnCheckFinishFireBase, this, &AnalyticsManager::MyStart);
  VaskEventManager::StartListening(events::kOnCompletedFetch, this, &AnalyticsManager::RemoteHandler);
}

void AnalyticsManager::OnDisable() {
  VaskEventManager::StopListening(events::kOnCheckFinishFireBase, this, &AnalyticsManager::MyStart);
  VaskEventManager::StopListening(events::kOnCompletedFetch, this, &AnalyticsManager::RemoteHandler);
}

// The social network counts the app's activations by itself.
void AnalyticsManager::PrepareSocialNetwork(Callback<bool> onGameShown) {
  SocialNetwork& social = Service<SocialNetwork>();
  // Once the client is initialized, a further call only repeats the activation, and onGameShown
  // isn't registered.
  if (social.IsInitialized()) return social.ActivateApp();
  const auto onInitialized = [&social] {
    // The end of initialization doesn't prove success, so the state is asked again before
    // activating.
    if (social.IsInitialized()) return social.ActivateApp();
    Log::Error("AnalyticsManager => Failed to initialize the social network client");
  };
  social.Initialize(Bind(this, onInitialized), std::move(onGameShown));
}

void AnalyticsManager::OnGameShown(bool shown) {
  // Hiding the game stops scaled time, and showing it sets the scale to 1.
  Time::SetScale(shown ? 1 : 0);
  if (!shown) PrepareSocialNetwork({});
}

void AnalyticsManager::MyStart() {
  // The service is initialized before it is asked to subscribe to ad impressions, and the app-open
  // event comes last.
  Service<ProductAnalytics>().Initialize();
  Service<ProductAnalytics>().SubscribeToAdImpressions();
  GameStart();
}

void AnalyticsManager::GameStart() { LogEvent(EventAnalytics::kAppOpen); }

void AnalyticsManager::RemoteHandler() {
  // Both conditions are needed, so a build that isn't a test build is never muted here. With a
  // limit of 12, a test build at version 12 is muted and one at 13 reports. Until the first fetch
  // completes, DEBUG keeps its initial false.
  DEBUG = Service<Device>().IsTestBuild() &&
          RemoteManager::Instance->MaxSandboxEventBlockVersion >= DataManager::Instance->Version;
}

void AnalyticsManager::Design(const std::string& path, std::optional<double> value) {
  if (!DEBUG) Reports::Design(path, value);
}

void AnalyticsManager::Progression(ProgressionStatus status, const std::vector<std::string>& parts,
                                   std::optional<int> score) {
  if (!DEBUG) Reports::Progression(status, parts, score);
}

void AnalyticsManager::Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                                const std::string& itemId) {
  if (!DEBUG) Reports::Resource(flow, currency, amount, itemType, itemId);
}

// The service allows no ':' in a name.
void AnalyticsManager::LogEvent(std::string name, const EventParameters& parameters) {
  // The name is taken by value, so the caller's string keeps its ':' for the design path.
  // "Claimed:gift" is sent as "Claimed_gift"; parameter keys and values aren't altered.
  std::ranges::replace(name, ':', '_');
  if (!DEBUG) Reports::Event(name, parameters);
}

void AnalyticsManager::Attribute(const std::string& name, const std::map<std::string, std::string>& values) {
  if (!DEBUG) Reports::Attribution(name, values);
}
