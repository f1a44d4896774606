#pragma once

#include <string>
#include <vector>

#include "backends/sandbox/core/Switchboard.h"
#include "platform/EventAnalytics.h"

// What one analytics service has been told: a JSON Lines file in the folder "analytics", shared by all accounts.
class AnalyticsFile {
 public:
  AnalyticsFile(const Switchboard& board, const std::string& name)
      : account_(board.config.account), path_(board.config.servicesFolder / "analytics" / (name + ".jsonl")) {}
  AnalyticsFile(const AnalyticsFile&) = delete;
  AnalyticsFile& operator=(const AnalyticsFile&) = delete;
  ~AnalyticsFile();

  // Answers whether the line reached the file whole. One that did not is lost, as a real service's would be, unless
  // its sender tells it again; the next line is tried afresh, on a line of its own.
  bool Append(const std::string& name, const EventParameters& values);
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
