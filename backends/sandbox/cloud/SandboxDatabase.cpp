#include "backends/sandbox/cloud/SandboxDatabase.h"

#include "backends/sandbox/core/Json.h"

namespace {

constexpr char kQueue[] = "queued writes";
// A cached record is wrapped, so that one known to be absent differs from one never seen.
constexpr char kCached[] = "record";

std::optional<std::string> StoredText(const Json& value) {
  return value.is_null() ? std::nullopt : std::optional(JsonText(value));
}

}  // namespace

SandboxDatabase::SandboxDatabase(Switchboard& board, const CloudAuthentication& authentication,
                                 const SocialNetwork& social)
    : board_(board), authentication_(authentication), social_(social) {
  if (const Json stored = board_.phone.Get(kQueue); stored.is_array()) stored.get_to(queue_);
  board_.conditionsChanged.Add(Bind(this, &SandboxDatabase::SendQueue));
}

void SandboxDatabase::CheckDependencies(Callback<CloudCheck> onChecked) {
  board_.Answer(SandboxService::CloudCheck, "check",
                [onChecked](Fault fault) { onChecked({OutcomeOf(fault), fault == Fault::None}); });
}

void SandboxDatabase::EnablePersistence() {
  persists_ = true;
  SendQueue();
}

void SandboxDatabase::KeepSynced(const std::string& path) {
  const auto place = Admit(path, Access::Read);
  if (place && IsConnected(path)) Fetch(*place);
}

void SandboxDatabase::Read(const std::string& path, Callback<CloudRead> onRead) {
  board_.Answer(SandboxService::Database, path, [=, this](Fault fault) {
    onRead(fault == Fault::None ? ReadNow(path) : CloudRead{OutcomeOf(fault), kRubbish});
  });
}

bool SandboxDatabase::SetJson(const std::string& path, const std::string& json) { return Write(path, json); }

void SandboxDatabase::Remove(const std::string& path, Callback<Outcome> onRemoved) {
  const bool accepted = Write(path, "null");
  board_.AnswerOnline(SandboxService::Database, path,
                      [=](Fault fault) { onRemoved(accepted ? OutcomeOf(fault) : Outcome::Faulted); });
}

std::optional<std::string> SandboxDatabase::ServerValue(const std::string& path) const {
  const CloudPath place = CloudPath::Parse(path).value();
  return StoredText(place.ValueIn(board_.server.Get(place.DocumentName())));
}

void SandboxDatabase::SetServerValue(const std::string& path, const std::string& json) {
  const CloudPath place = CloudPath::Parse(path).value();
  board_.server.Update(place.DocumentName(), [&](Json& record) { place.SetIn(record, ParseJson(json)); });
}

std::optional<CloudPath> SandboxDatabase::Admit(const std::string& path, Access access) const {
  auto place = CloudPath::Parse(path);
  const auto user = authentication_.CurrentUser();
  const auto token = social_.CurrentAccessToken();
  if (place && place->table == "Users" && user && user->id == place->owner) return place;
  if (place && place->table == "FB_Users" && (access == Access::Read || (token && token->userId == place->owner))) {
    return place;
  }
  Log::Warning("Cloud database => Permission denied for {}", path);
  return std::nullopt;
}

bool SandboxDatabase::IsConnected(const std::string& path) const {
  const Fault fault = board_.FaultOf(SandboxService::Database, path);
  return !board_.IsOffline() && fault != Fault::Stall && fault != Fault::Fail;
}

// The whole record from the server, which the cache then holds too.
Json SandboxDatabase::Fetch(const CloudPath& place) {
  SendQueue();
  Json record = board_.server.Get(place.DocumentName());
  if (persists_) board_.phone.Put(place.DocumentName(), {{kCached, record}});
  return record;
}

CloudRead SandboxDatabase::ReadNow(const std::string& path) {
  const auto place = Admit(path, Access::Read);
  if (!place) return {Outcome::Faulted};
  if (IsConnected(path)) return {Outcome::Completed, StoredText(place->ValueIn(Fetch(*place)))};

  const Json cached = board_.phone.Get(place->DocumentName());
  if (!persists_ || !cached.contains(kCached)) return {Outcome::Faulted};
  return {Outcome::Completed, StoredText(place->ValueIn(cached[kCached]))};
}

bool SandboxDatabase::Write(const std::string& path, const std::string& json) {
  const auto place = Admit(path, Access::Write);
  if (!place || !Json::accept(json) || board_.FaultOf(SandboxService::Database, path) == Fault::Fail) return false;

  if (IsConnected(path) && queue_.empty()) {
    SetServerValue(path, json);
  } else {
    std::erase_if(queue_, [&](const auto& write) { return write.first == path; });
    queue_.emplace_back(path, json);
    if (persists_) board_.phone.Put(kQueue, queue_);
  }
  board_.phone.Update(place->DocumentName(), [&](Json& cached) {
    if (cached.contains(kCached)) place->SetIn(cached[kCached], ParseJson(json));
  });
  return true;
}

// A kill half-way only means that some writes are sent twice, which changes nothing.
void SandboxDatabase::SendQueue() {
  if (queue_.empty() || !IsConnected(queue_.front().first)) return;
  for (const auto& [path, json] : queue_) SetServerValue(path, json);
  queue_.clear();
  board_.phone.Put(kQueue, queue_);
}
