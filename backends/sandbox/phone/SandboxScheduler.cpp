/*
 * Keeps local notifications in a map by id and mirrors the whole map to a JSON file after each
 * Send and each cancel that removed something. The constructor loads that file and works out which
 * notification opened the game. No timer runs: a notification counts as displayed simply because
 * its fire time is no longer ahead of the clock.
 */
#include "backends/sandbox/phone/SandboxScheduler.h"

#include <algorithm>

#include "backends/sandbox/core/Json.h"
#include "backends/sandbox/core/TimeText.h"
#include "engine/storage/Files.h"

SandboxScheduler::SandboxScheduler(const Switchboard& board) : file_(board.phoneFolder / "notifications.json") {
  const auto text = Files::Read(file_);
  // Without a file the ids start at 1, and there is no opening intent data.
  if (!text) return;
  try {
    const Json stored = Json::parse(*text);
    // Stored apart from the entries, so that the id of a cancelled notification is not given out
    // again after a restart.
    lastId_ = stored.at("lastId");
    for (const Json& each : stored.at("schedule")) {
      byId_[each.at("id")] = {each.at("title"), each.at("text"), ParseTimeText(each.at("fireTime")),
                              each.at("largeIcon"), each.at("intentData")};
    }
  } catch (const Json::exception&) {
    // Entries read before the damage stay in the schedule.
    Log::Warning("Notifications => {} is damaged", file_.string());
  }

  std::vector<LocalNotification> due = Schedule();
  std::erase_if(due, [](const LocalNotification& each) { return each.fireTime > Time::Now(); });
  // On equal fire times the one sent first wins, since max returns the first of equals and
  // Schedule goes by rising id.
  if (!due.empty()) openingIntentData_ = std::ranges::max(due, {}, &LocalNotification::fireTime).intentData;
}

int SandboxScheduler::Send(const LocalNotification& notification, const std::string& channelId) {
  ++lastId_;
  // With an unregistered channel the id is still used up and returned, but nothing is scheduled.
  // Channels are not saved, so each run must register them before it sends.
  if (channels_.contains(channelId)) byId_[lastId_] = notification;
  Save();
  return lastId_;
}

void SandboxScheduler::Cancel(int id) {
  if (byId_.erase(id) > 0) Save();
}

void SandboxScheduler::CancelAllDisplayed() {
  if (std::erase_if(byId_, [](const auto& each) { return each.second.fireTime <= Time::Now(); }) > 0) Save();
}

std::vector<LocalNotification> SandboxScheduler::Schedule() const {
  std::vector<LocalNotification> schedule;
  for (const auto& [id, notification] : byId_) schedule.push_back(notification);
  return schedule;
}

void SandboxScheduler::Save() const {
  Json schedule = Json::array();
  for (const auto& [id, each] : byId_) {
    schedule.push_back({{"id", id},
                        {"title", each.title},
                        {"text", each.text},
                        {"fireTime", TimeText(each.fireTime)},
                        {"largeIcon", each.largeIcon},
                        {"intentData", each.intentData}});
  }
  try {
    Files::Replace(file_, JsonText({{"lastId", lastId_}, {"schedule", schedule}}, 2) + '\n');
  } catch (const std::system_error& error) {
    // The schedule in memory stays in force, and the next Save writes it whole again.
    Log::Warning("Notifications => {}", error.what());
  }
}
