/*
 * Sets up local and push notifications once the cloud check is over, and schedules the reminders
 * if the player has agreed. The timed registrations all end in Schedule, which stores the
 * scheduler's id in Prefs under the notification's key; CancelANotification finds it there. The
 * agreement is held both in Prefs and in isUserPermitted, and most of the work depends on the
 * latter. An opened push travels through the event manager back to this class, which collects the
 * rewards that it names.
 */
#include "game/services/notifications/NotificationManager.h"

#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/cloud/FirebaseDatabaseManager.h"
#include "game/services/AppSetting.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/notifications/NotificationTexts.h"
#include "game/services/notifications/Promotion.h"
#include "platform/NotificationScheduler.h"
#include "platform/PushNotifications.h"

namespace {

constexpr char kPermittedKey[] = "isUserPermittedForNotification";
constexpr char kAskedKey[] = "askedNotificationRequestBefore";
// The stored state moves from 0 to 1 at the first RequestPermission and to 2 with any
// RequestResult. Only 2 makes askedBefore true on the next start.
constexpr int kNeverAsked = 0, kAskedOnce = 1, kAnswered = 2;

constexpr char kChannelId[] = "tamreldumo";
constexpr char kNoPromotion[] = "None";
constexpr float kScheduleAfterSeconds = 5;

struct Reminder {
  const char* key;
  int minutes;
};
// Minutes from the moment of scheduling: 3 days are 3 * 24 * 60 = 4320.
constexpr Reminder kReminders[] = {{"DAY_3", 4320}, {"DAY_7", 10080}, {"DAY_14", 20160}};

// The reminders' texts are for the default schedule alone.
NotificationTexts PublicTexts(const std::string& key) {
  // "DAILY_REWARD_NEW" does not start with "DAY_", so it gets its texts; "DAY_3" gets empty ones
  // here.
  return key.starts_with("DAY_") ? NotificationTexts() : TextsOfNotification(key);
}

}  // namespace

std::string NotificationManager::APIKEY() { return AppSetting("pushAppId"); }

// The cloud's check may outlast the intro scene.
void NotificationManager::OnCreate() { Object()->MakePersistent(); }

void NotificationManager::OnEnable() {
  VaskEventManager::StartListening(events::kNotificationHasPromotion, this,
                                   &NotificationManager::OnNotificationPromotion);
}

void NotificationManager::OnDisable() {
  VaskEventManager::StopListening(events::kNotificationHasPromotion, this,
                                  &NotificationManager::OnNotificationPromotion);
}

void NotificationManager::OnStart() { StartRoutine(StartWhenCloudIsChecked()); }

Routine NotificationManager::StartWhenCloudIsChecked() {
  co_await NextFrame();
  co_await Until([] { return FirebaseDatabaseManager::Instance->IsCompletedInitialize; });
  // Instance is claimed only after the wait, and a second manager stops here, before it can
  // initialize the services again.
  if (!KeepFirstInstance(Instance)) co_return;

  for (const char* key : {kPermittedKey, kAskedKey}) {
    if (!Prefs::Has(key)) Prefs::SetInt(key, 0);
  }
  isUserPermitted = Prefs::GetInt(kPermittedKey) == 1;
  askedBefore = Prefs::GetInt(kAskedKey) == kAnswered;
  StartServices();
}

void NotificationManager::StartServices() {
  NotificationScheduler& scheduler = Service<NotificationScheduler>();
  scheduler.RegisterChannel({.id = kChannelId,
                             .name = "Tamrel Dumo",
                             .description = "World Food.",
                             .importance = NotificationChannel::Importance::High,
                             .showsBadge = false,
                             .lights = false,
                             .vibration = false,
                             .lockScreenVisibility = NotificationChannel::LockScreenVisibility::Private});
  PushNotifications& push = Service<PushNotifications>();
  // This comes before the test of the agreement, so the handler for opened pushes is registered
  // even for a player who has not agreed.
  push.Initialize({.appId = APIKEY(), .promptsForPermission = false, .showsInFront = true},
                  Bind(this, &NotificationManager::HandleNotificationOpened));
  if (!isUserPermitted) return;

  push.ClearShown();
  scheduler.CancelAllDisplayed();
  if (const auto key = scheduler.OpeningIntentData()) AnalyticsManager::Instance->Event("notification_clicked", *key);
  StartRoutine(ScheduleDefaults());
}

Routine NotificationManager::ScheduleDefaults() {
  // Each start with the agreement runs this again, and Schedule replaces what the previous start
  // left, so the reminders move ahead as long as the player keeps coming back.
  co_await Seconds(kScheduleAfterSeconds);
  for (const Reminder& reminder : kReminders) {
    const NotificationTexts texts = TextsOfNotification(reminder.key);
    RegisterANotification(texts.header, texts.description, reminder.minutes, reminder.key);
  }
  initCompleted = true;
}

void NotificationManager::RequestPermission() {
  if (askedBefore) return;
  // The state is 1 here, perhaps from an earlier run, since it is stored.
  if (Prefs::GetInt(kAskedKey) != kNeverAsked) return RequestResult(true);
  Prefs::SetInt(kAskedKey, kAskedOnce);
}

void NotificationManager::RequestResult(bool accepted) {
  // A player who takes the agreement back wants none of the reminders that it scheduled.
  if (!accepted) {
    // This must run while isUserPermitted still holds the old answer: CancelANotification returns
    // early once it is false, and the reminders would stay scheduled.
    for (const Reminder& reminder : kReminders) CancelANotification(reminder.key);
  }
  askedBefore = true;
  isUserPermitted = accepted;
  Prefs::SetInt(kAskedKey, kAnswered);
  Prefs::SetInt(kPermittedKey, accepted ? 1 : 0);
  // The flag above must already be true, or Schedule would ignore the reminders.
  if (accepted) StartRoutine(ScheduleDefaults());
  AnalyticsManager::Instance->SetAUserProperty("notification_permitted", accepted ? "true" : "false");
}

void NotificationManager::RegisterANotification(const std::string& header, const std::string& text, int minutesAfter,
                                                const std::string& notificationKey, bool /*overrideNotification*/) {
  Schedule(notificationKey, header, text, std::chrono::minutes(minutesAfter));
}

void NotificationManager::RegisterANotification(const std::string& notificationKey, const std::string& header,
                                                const std::string& text, int hour, int minute, int second) {
  using namespace std::chrono;
  // The time since midnight, by the clock of Time::Now().
  const seconds timeOfDay = floor<seconds>(Time::Now()) - floor<days>(Time::Now());
  const seconds ahead = hours(hour) + minutes(minute) + seconds(second) - timeOfDay;
  // At 20:00, a request for 21:30 gives 1.5 hours; one for 09:00 gives -11 hours, and a day is
  // added to make 13. A request for the present second gives 0 and stays today.
  Schedule(notificationKey, header, text, ahead < seconds(0) ? ahead + days(1) : ahead);
}

void NotificationManager::RegisterANotification(const std::string& key, int min) {
  RegisterANotification(GetHeader(key), GetDesc(key), min, key);
}

void NotificationManager::Schedule(const std::string& key, const std::string& header, const std::string& text,
                                   TimeSpan after) {
  // New daily quests are never announced, whichever overload asks for it.
  if (!isUserPermitted || key == "DAILY_QUEST_NEW") return;
  // The old notification has to go first, because its id is overwritten below and it could not be
  // cancelled afterwards.
  CancelANotification(key);
  const LocalNotification notification{header, text, Time::Now() + after, "nimbrel_icon", key};
  Prefs::SetInt(key, Service<NotificationScheduler>().Send(notification, kChannelId));
}

void NotificationManager::CancelANotification(const std::string& notificationKey) {
  // The stored id is not removed, so a key that was cancelled or has already been shown still
  // passes this test, and its id is cancelled again.
  if (!isUserPermitted || !Prefs::Has(notificationKey)) return;
  Service<NotificationScheduler>().Cancel(Prefs::GetInt(notificationKey));
}

std::string NotificationManager::GetHeader(const std::string& key) { return PublicTexts(key).header; }

std::string NotificationManager::GetDesc(const std::string& key) { return PublicTexts(key).description; }

void NotificationManager::HandleNotificationOpened(const OpenedPush& result) {
  const auto promotion = result.additionalData.find("defaultAction");
  // A pressed action button wins over the push's "defaultAction"; with neither, the value is
  // "None", which is reported but triggers no event.
  const std::string value =
      result.actionId.value_or(promotion == result.additionalData.end() ? kNoPromotion : promotion->second);
  AnalyticsManager::Instance->Event("notification_clicked", result.actionId ? "actionID" : "promotionID", value);
  if (value != kNoPromotion) VaskEventManager::TriggerEvent(events::kNotificationHasPromotion, value);
}

void NotificationManager::OnNotificationPromotion(const std::string& promotionIDs) {
  // Rewards are added to those of earlier pushes, so opening two pushes keeps both.
  for (const RewardData& reward : ParsePromotion(promotionIDs)) NotificationRewards.push_back(reward);
}
