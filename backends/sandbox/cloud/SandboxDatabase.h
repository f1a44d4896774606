#pragma once

#include <string>
#include <utility>
#include <vector>

#include "backends/sandbox/cloud/CloudPath.h"
#include "backends/sandbox/core/Switchboard.h"
#include "platform/CloudAuthentication.h"
#include "platform/CloudDatabase.h"
#include "platform/SocialNetwork.h"

// The cloud database with its access rules, and the phone's offline cache and queue of writes.
class SandboxDatabase : public CloudDatabase, public Tracked {
 public:
  SandboxDatabase(Switchboard& board, const CloudAuthentication& authentication, const SocialNetwork& social);

  void CheckDependencies(Callback<CloudCheck> onChecked) override;
  void EnablePersistence() override;
  void KeepSynced(const std::string& path) override;
  void Read(const std::string& path, Callback<CloudRead> onRead) override;
  bool SetJson(const std::string& path, const std::string& json) override;
  bool UpdateChildren(const std::string& path, const std::vector<CloudChild>& children) override;
  void Remove(const std::string& path, Callback<Outcome> onRemoved) override;
  void RunTransaction(const std::string& path, CloudChange change, Callback<CloudTransaction> onDone) override;

  // The server's own access, which no rule binds.
  std::optional<std::string> ServerValue(const std::string& path) const;
  void SetServerValue(const std::string& path, const std::string& json);

 private:
  enum class Access { Read, Write };
  // One write, or one update of several children of a record: each a whole path and its JSON. It is sent whole.
  using Writes = std::vector<CloudChild>;

  std::optional<CloudPath> Admit(const std::string& path, Access access) const;
  bool IsConnected(const std::string& path) const;
  nlohmann::ordered_json Fetch(const CloudPath& place);
  CloudRead ReadNow(const std::string& path);
  bool Write(const Writes& writes);
  void KeepInCache(const Writes& writes);
  CloudTransaction TransactNow(const std::string& path, const CloudChange& change);
  nlohmann::ordered_json ChangeOnServer(const CloudPath& place, const CloudChange& change);
  void Queue(const Writes& writes);
  void SetServerValues(const Writes& writes);
  void SendQueue();

  Switchboard& board_;
  const CloudAuthentication& authentication_;
  const SocialNetwork& social_;
  bool persists_ = false;
  // Oldest first.
  std::vector<Writes> queue_;
};
