#include "backends/sandbox/cloud/SandboxDatabase.h"

#include <stdexcept>

#include "backends/sandbox/core/Json.h"
#include "engine/storage/Files.h"

namespace {

constexpr char kQueue[] = "queued writes";
// A cached record is wrapped, so that one known to be absent differs from one never seen.
constexpr char kCached[] = "record";

std::optional<std::string> StoredText(const Json& value) {
  return value.is_null() ? std::nullopt : std::optional(JsonText(value));
}

// A queue kept before updates of several children holds each write alone, as a path and its JSON.
std::vector<std::vector<CloudChild>> ReadQueue(const Json& stored) {
  std::vector<std::vector<CloudChild>> queue;
  if (!stored.is_array()) return queue;
  for (const Json& entry : stored) {
    const bool isAlone = entry.size() == 2 && entry[0].is_string();
    queue.push_back(isAlone ? std::vector{entry.get<CloudChild>()} : entry.get<std::vector<CloudChild>>());
  }
  return queue;
}

// The one record that all the writes go into.
std::string DocumentOf(const std::vector<CloudChild>& writes) {
  return CloudPath::Parse(writes.front().first).value().DocumentName();
}

}  // namespace

SandboxDatabase::SandboxDatabase(Switchboard& board, const CloudAuthentication& authentication,
                                 const SocialNetwork& social)
    : board_(board), authentication_(authentication), social_(social) {
  queue_ = ReadQueue(board_.phone.Get(kQueue));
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

bool SandboxDatabase::SetJson(const std::string& path, const std::string& json) { return Write({{path, json}}); }

bool SandboxDatabase::UpdateChildren(const std::string& path, const std::vector<CloudChild>& children) {
  Writes writes;
  for (const auto& [child, json] : children) writes.emplace_back(fmt::format("{}/{}", path, child), json);
  return !writes.empty() && CloudPath::Parse(path) && Write(writes);
}

void SandboxDatabase::Remove(const std::string& path, Callback<Outcome> onRemoved) {
  const bool accepted = Write({{path, "null"}});
  board_.AnswerOnline(SandboxService::Database, path,
                      [=](Fault fault) { onRemoved(accepted ? OutcomeOf(fault) : Outcome::Faulted); });
}

// Under Fault::Rubbish the server takes the change but its answer is lost on the way, as the contract allows.
void SandboxDatabase::RunTransaction(const std::string& path, CloudChange change, Callback<CloudTransaction> onDone) {
  board_.Answer(SandboxService::Database, path, [=, this](Fault fault) {
    if (fault == Fault::Fail) return onDone({Outcome::Faulted});
    const CloudTransaction done = TransactNow(path, change);
    onDone(fault == Fault::Rubbish ? CloudTransaction{Outcome::Faulted} : done);
  });
}

std::optional<std::string> SandboxDatabase::ServerValue(const std::string& path) const {
  const CloudPath place = CloudPath::Parse(path).value();
  return StoredText(place.ValueIn(board_.server.Get(place.DocumentName())));
}

void SandboxDatabase::SetServerValue(const std::string& path, const std::string& json) {
  SetServerValues({{path, json}});
}

// In one transaction of the server's file, so a kill leaves all of them or none.
void SandboxDatabase::SetServerValues(const Writes& writes) {
  board_.server.Update(DocumentOf(writes), [&](Json& record) {
    for (const auto& [path, json] : writes) CloudPath::Parse(path).value().SetIn(record, ParseJson(json));
  });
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
  if (persists_) board_.phone.TryPut(place.DocumentName(), {{kCached, record}});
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

bool SandboxDatabase::Write(const Writes& writes) {
  for (const auto& [path, json] : writes) {
    const auto place = Admit(path, Access::Write);
    if (!place || !Json::accept(json) || board_.FaultOf(SandboxService::Database, path) == Fault::Fail) return false;
  }
  // A write that fails on the phone, on a full disk say, is answered as refused even where the server took it, for the
  // phone's cache now lags behind: the game keeps its record to send again.
  try {
    if (IsConnected(writes.front().first) && queue_.empty()) {
      SetServerValues(writes);
    } else {
      Queue(writes);
    }
    KeepInCache(writes);
    return true;
  } catch (const std::exception& error) {
    Log::Warning("Cloud database => The write of {} was refused: {}", writes.front().first, error.what());
    return false;
  }
}

// Only a record that the phone has seen is cached.
void SandboxDatabase::KeepInCache(const Writes& writes) {
  board_.phone.Update(DocumentOf(writes), [&](Json& cached) {
    if (!cached.contains(kCached)) return;
    for (const auto& [path, json] : writes) CloudPath::Parse(path).value().SetIn(cached[kCached], ParseJson(json));
  });
}

// The queue goes first, for its writes are older: sent after the change, they would undo it.
CloudTransaction SandboxDatabase::TransactNow(const std::string& path, const CloudChange& change) {
  const auto place = Admit(path, Access::Write);
  if (!place) return {Outcome::Faulted};
  SendQueue();
  if (!queue_.empty() || !IsConnected(path)) return {Outcome::Faulted};
  Json stored;
  try {
    stored = ChangeOnServer(*place, change);
  } catch (const std::exception& error) {
    Log::Warning("Cloud database => The transaction of {} was refused: {}", path, error.what());
    return {Outcome::Faulted};
  }
  // The server holds the change now, so a phone that cannot keep its copy only has an older one to read offline.
  try {
    KeepInCache({{path, JsonText(stored)}});
  } catch (const std::exception& error) {
    Log::Warning("Cloud database => The phone's copy of {} lags behind the cloud: {}", path, error.what());
  }
  return {Outcome::Completed, StoredText(stored)};
}

// Answers the node as stored. Text that is not JSON rolls the record back untouched.
Json SandboxDatabase::ChangeOnServer(const CloudPath& place, const CloudChange& change) {
  Json stored;
  Files::ReportStep(place.DocumentName(), Files::Step::Write);
  board_.server.Update(place.DocumentName(), [&](Json& record) {
    const std::string json = change(StoredText(place.ValueIn(record)));
    if (!Json::accept(json)) throw std::invalid_argument("the change answered text that is not JSON");
    place.SetIn(record, Json::parse(json));
    stored = place.ValueIn(record);
  });
  return stored;
}

// A later write of the same node replaces one that is still waiting; an update of several children stays whole.
void SandboxDatabase::Queue(const Writes& writes) {
  const auto isReplaced = [&](const Writes& waiting) {
    return writes.size() == 1 && waiting.size() == 1 && waiting.front().first == writes.front().first;
  };
  std::erase_if(queue_, isReplaced);
  queue_.push_back(writes);
  if (persists_) board_.phone.Put(kQueue, queue_);
}

// A kill half-way only means that some writes are sent twice, which changes nothing.
void SandboxDatabase::SendQueue() {
  if (queue_.empty() || !IsConnected(queue_.front().front().first)) return;
  try {
    for (const Writes& writes : queue_) SetServerValues(writes);
    board_.phone.Put(kQueue, Json::array());
    queue_.clear();
  } catch (const std::exception& error) {
    // Kept, and sent again whole before any later write: a write sent twice changes nothing.
    Log::Warning("Cloud database => The queued writes wait: {}", error.what());
  }
}
