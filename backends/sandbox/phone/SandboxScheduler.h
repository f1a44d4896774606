#pragma once

#include <map>
#include <set>
#include <vector>

#include "backends/sandbox/core/Switchboard.h"
#include "platform/NotificationScheduler.h"

// The schedule of local notifications, in notifications.json among the phone's files. Those that have come due by a
// start count as displayed, and the game as opened from the latest of them.
class SandboxScheduler : public NotificationScheduler {
 public:
  explicit SandboxScheduler(const Switchboard& board);

  void RegisterChannel(const NotificationChannel& channel) override { channels_.insert(channel.id); }
  int Send(const LocalNotification& notification, const std::string& channelId) override;
  void Cancel(int id) override;
  void CancelAllDisplayed() override;
  std::optional<std::string> OpeningIntentData() const override { return openingIntentData_; }

  // In the order they were sent.
  std::vector<LocalNotification> Schedule() const;

 private:
  void Save() const;

  std::filesystem::path file_;
  std::set<std::string> channels_;
  std::map<int, LocalNotification> byId_;
  int lastId_ = 0;
  std::optional<std::string> openingIntentData_;
};
