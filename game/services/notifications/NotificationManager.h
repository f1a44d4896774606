#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/playerdata/goods/Rewards.h"

struct OpenedPush;

// Brings the player back: with their agreement it keeps three reminders scheduled, 3, 7 and 14 days after the latest
// start. Each key holds at most one scheduled notification. It also reads the promotion of an opened push.
class NotificationManager : public Component {
 public:
  // Set only once the cloud services' start-up check has ended.
  static inline Ref<NotificationManager> Instance;
  static std::string APIKEY();

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  // The first call only notes that the question was put; a second one counts as a yes.
  void RequestPermission();
  // The player's own answer.
  void RequestResult(bool accepted);

  // These do nothing without the player's agreement.
  void RegisterANotification(const std::string& header, const std::string& text, int minutesAfter,
                             const std::string& notificationKey, bool overrideNotification = true);
  // For the next moment at which the clock shows that time.
  void RegisterANotification(const std::string& notificationKey, const std::string& header, const std::string& text,
                             int hour, int minute, int second);
  void RegisterANotification(const std::string& key, int min);
  void CancelANotification(const std::string& notificationKey);
  // A scheduled notification keeps the texts that it was sent with.
  void UpdateANotification(const std::string& /*key*/, const std::string& /*header*/, const std::string& /*text*/) {}

  // The texts of the daily and the free-coin notifications; empty for any other key.
  static std::string GetHeader(const std::string& key);
  static std::string GetDesc(const std::string& key);

  bool HasReward() const { return !NotificationRewards.empty(); }

  bool isUserPermitted = false, askedBefore = false;
  // The reminders have been scheduled in this run.
  bool initCompleted = false;
  // What the pushes opened in this run promised. Nothing grants it.
  std::vector<RewardData> NotificationRewards;

 private:
  Routine StartWhenCloudIsChecked();
  void StartServices();
  Routine ScheduleDefaults();
  void Schedule(const std::string& key, const std::string& header, const std::string& text, TimeSpan after);
  void HandleNotificationOpened(const OpenedPush& result);
  void OnNotificationPromotion(const std::string& promotionIDs);
};
