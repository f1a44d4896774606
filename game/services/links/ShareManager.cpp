/*
 * Keeps a subject and two store links ready, and opens the share sheet with them on request. The
 * result comes back later through a callback, which informs the caller before the quest count and
 * the report.
 */
#include "game/services/links/ShareManager.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "engine/localization/Localization.h"
#include "game/meta/quests/QuestManager.h"
#include "game/services/AppSetting.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "platform/Device.h"
#include "platform/ShareSheet.h"

void ShareManager::OnCreate() {
  if (!KeepFirstInstance(Instance)) return;
  androidUrl = AppSetting("androidStoreUrl");
  iOSUrl = AppSetting("iosStoreUrl");

  // Run once now and again on each change of locale, so the subject never stays in the former
  // language.
  const auto translate = [this] { UpdateHeader(Localization::Text(headerString)); };
  Localization::LocaleChanged().Add(Bind(this, translate));
  translate();
}

void ShareManager::Share(Callback<> successCallback, Callback<> failedCallback) {
  const auto onResult = [successCallback, failedCallback](ShareResult result, const std::string& app) {
    if (result == ShareResult::Shared) {
      successCallback();
      QuestManager::CountNow(QuestType::Share);
      AnalyticsManager::Instance->Event("shared", app);
    } else {
      // Every result other than Shared ends here, without quest progress or a report.
      failedCallback();
    }
    Log::Info("Share result: {}, selected app: {}", EnumName(result), app);
  };
  const bool onAndroid = Service<Device>().Platform() == PhonePlatform::Android;
  // Any platform but Android gets the iOS page.
  Service<ShareSheet>().Share(header, onAndroid ? androidUrl : iOSUrl, Bind(this, onResult));
}
