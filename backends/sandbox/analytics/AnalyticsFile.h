#pragma once

#include <string>
#include <vector>

#include "backends/sandbox/core/Switchboard.h"
#include "platform/EventAnalytics.h"

// What one service has been told: a JSON Lines file in the services folder, such as "analytics/events.jsonl", shared
// by all accounts.
class AnalyticsFile {
 public:
  AnalyticsFile(const Switchboard& board, const std::filesystem::path& file)
      : account_(board.config.account), path_(board.config.servicesFolder / file) {}
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;
  ~AnalyticsFile();

  // Answers whether the line reached the file whole. One that did not is lost, as a real service's would be, unless
  // its sender tells it again; the next line is tried afresh, on a line of its own. A line of a report id that the
  // account's lines hold already is dropped, and counts as taken.
  bool Append(const std::string& name, const EventParameters& values, const std::string& reportId = {});
  // Whether the account's lines hold one of that report id.
  bool Holds(const std::string& reportId) const;
  // Answers whether every line so far is on the disk, for a sender that drops what it told once the service holds it.
  bool Sync();
  // This account's lines.
  std::vector<AnalyticsRecord> Records() const;

 private:
  bool Open();
  bool EndsInTornLine() const;

  std::string account_;
  std::filesystem::path path_;
  int descriptor_ = -1;
  bool isFolderSynced_ = false;
};
