#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "backends/sandbox/core/Switchboard.h"
#include "platform/EventAnalytics.h"

// What one analytics service has been told: a JSON Lines file in the folder "analytics", shared by all accounts.
class AnalyticsFile {
 public:
  AnalyticsFile(const Switchboard& board, const std::string& name)
      : account_(board.config.account), path_(board.config.servicesFolder / "analytics" / (name + ".jsonl")) {}

  // A line that cannot be written is lost, as a real service's would be.
  void Append(const std::string& name, const EventParameters& values);
  // This account's lines.
  std::vector<AnalyticsRecord> Records() const;

 private:
  std::string account_;
  std::filesystem::path path_;
  std::ofstream stream_;
};
