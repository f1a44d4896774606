/*
 * Listens for links and also asks for the one that launched the game, passing both to the same
 * handler. The handler stores the link and its query, then reports the query after a delay.
 */
#include "game/services/links/ProcessDeepLinkManager.h"

#include "engine/core/Runtime.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "platform/DeepLinks.h"

void ProcessDeepLinkManager::OnCreate() {
  if (!KeepFirstInstance(Instance)) return;
  DeepLinks& links = Service<DeepLinks>();
  links.activated.Add(Bind(this, &ProcessDeepLinkManager::onDeepLinkActivated));
  if (const std::string link = links.LaunchLink(); !link.empty()) onDeepLinkActivated(link);
}

void ProcessDeepLinkManager::onDeepLinkActivated(const std::string& url) {
  constexpr float kReportAfterSeconds = 3;
  deeplinkURL = url;
  const size_t mark = url.find('?');
  if (mark == std::string::npos) return Log::Warning("ProcessDeepLinkManager => The link {} asks for nothing", url);

  const std::string query = url.substr(mark + 1);
  // For "app?gift?x" the query is "gift?x" and this keeps "gift". With no second '?', find gives
  // npos and substr keeps everything.
  ActiveDeepLink = query.substr(0, query.find('?'));
  Log::Info("deeplinkURL: {}", deeplinkURL);
  Log::Info("ActiveDeepLink: {}", ActiveDeepLink);
  After(kReportAfterSeconds, [this] { AnalyticsManager::Instance->DeepLinkOpened(ActiveDeepLink); });
}
