#pragma once

#include <optional>
#include <string>

#include "engine/core/Time.h"

struct NotificationChannel {
  enum class Importance { None, Min, Low, Default, High };
  enum class LockScreenVisibility { Secret, Private, Public };

  std::string id, name, description;
  Importance importance = Importance::Default;
  bool showsBadge = true, lights = true, vibration = true, bypassesDoNotDisturb = false;
  LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Public;
};

struct LocalNotification {
  std::string title, text;
  DateTime fireTime;
  std::string largeIcon, intentData;
};

// The phone's scheduler of local notifications.
class NotificationScheduler {
 public:
  virtual ~NotificationScheduler() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Answers the notification's id.
  virtual int Send(const LocalNotification& notification, const std::string& channelId) = 0;
  // An id that is not scheduled is ignored.
  virtual void Cancel(int id) = 0;
  virtual void CancelAllDisplayed() = 0;
  // The intent data of the notification from which the game was opened.
  virtual std::optional<std::string> OpeningIntentData() const = 0;
};
