#include "backends/sandbox/analytics/AnalyticsFile.h"

#include "backends/sandbox/core/Json.h"
#include "backends/sandbox/core/TimeText.h"

void AnalyticsFile::Append(const std::string& name, const EventParameters& values) {
  if (!stream_.is_open()) {
    std::error_code ignored;
    std::filesystem::create_directories(path_.parent_path(), ignored);
    stream_.open(path_, std::ios::app);
  }
  Json line{{"time", TimeText(Time::Now())}, {"account", account_}, {"name", name}, {"values", Json::object()}};
  for (const EventParameter& each : values) {
    std::visit([&](const auto& value) { line["values"][each.name] = value; }, each.value);
  }
  // One write a line, so that the lines of two games never mix.
  stream_ << JsonText(line) + '\n' << std::flush;
}

std::vector<AnalyticsRecord> AnalyticsFile::Records() const {
  std::vector<AnalyticsRecord> records;
  std::ifstream file(path_);
  for (std::string text; std::getline(file, text);) {
    const Json line = ParseJson(text);
    if (!line.is_object() || line.value("account", "") != account_) continue;
    AnalyticsRecord& record = records.emplace_back(line.value("name", ""));
    for (const auto& [name, value] : line.at("values").items()) record.values[name] = PlainText(value);
  }
  return records;
}
