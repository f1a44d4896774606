#include "backends/sandbox/analytics/AnalyticsFile.h"

#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "backends/sandbox/core/Json.h"
#include "backends/sandbox/core/TimeText.h"
#include "engine/core/Runtime.h"

AnalyticsFile::~AnalyticsFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

bool AnalyticsFile::Open() {
  if (descriptor_ >= 0) return true;
  std::error_code ignored;
  std::filesystem::create_directories(path_.parent_path(), ignored);
  descriptor_ = open(path_.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  return descriptor_ >= 0;
}

bool AnalyticsFile::Append(const std::string& name, const EventParameters& values, const std::string& reportId) {
  if (Holds(reportId)) return true;
  if (!Open()) return false;
  Json line{{"time", TimeText(Time::Now())}, {"account", account_}, {"name", name}, {"values", Json::object()}};
  for (const EventParameter& each : values) {
    std::visit([&](const auto& value) { line["values"][each.name] = value; }, each.value);
  }
  if (!reportId.empty()) line["report"] = reportId;
  // One write a line, so that the lines of two games never mix.
  const std::string text = (EndsInTornLine() ? "\n" : "") + JsonText(line) + '\n';
  return write(descriptor_, text.data(), text.size()) == std::ssize(text);
}

bool AnalyticsFile::Sync() {
  if (!Runtime::Current().Config().syncToDisk) return true;
  if (!Open() || fsync(descriptor_) != 0) return false;
  // The file's name, if this game made it, is only safe once its folder is.
  if (!isFolderSynced_) {
    const int folder = open(path_.parent_path().c_str(), O_RDONLY | O_CLOEXEC);
    isFolderSynced_ = folder >= 0 && fsync(folder) == 0;
    if (folder >= 0) close(folder);
  }
  return isFolderSynced_;
}

// A write cut short, on a full disk say, leaves a torn line at the end of the file, whichever game made it.
bool AnalyticsFile::EndsInTornLine() const {
  struct stat status{};
  char last = '\n';
  return fstat(descriptor_, &status) == 0 && status.st_size > 0 &&
         pread(descriptor_, &last, 1, status.st_size - 1) == 1 && last != '\n';
}

bool AnalyticsFile::Holds(const std::string& reportId) const {
  if (reportId.empty()) return false;
  std::ifstream file(path_);
  for (std::string text; std::getline(file, text);) {
    if (text.find(reportId) == std::string::npos) continue;  // most lines, read no further
    const Json line = ParseJson(text);
    if (line.is_object() && line.value("account", "") == account_ && line.value("report", "") == reportId) return true;
  }
  return false;
}

// A torn line is no JSON object, and is skipped.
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
