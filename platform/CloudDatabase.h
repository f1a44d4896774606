#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "platform/Outcome.h"

// Whether an id can stand in a database path as exactly one name.
bool IsPathSegment(std::string_view id);

struct CloudCheck {
  Outcome outcome = Outcome::Completed;
  bool available = false;
};

struct CloudRead {
  Outcome outcome = Outcome::Completed;
  // None when nothing is stored.
  std::optional<std::string> json;
};

struct CloudTransaction {
  Outcome outcome = Outcome::Completed;
  // The node as the transaction left it; none when it holds nothing.
  std::optional<std::string> json;
};

// What a transaction makes of a node: given the JSON stored there (none when nothing is), the JSON to store instead.
using CloudChange = std::function<std::string(const std::optional<std::string>& stored)>;

// A path below a node, and the JSON to put there.
using CloudChild = std::pair<std::string, std::string>;

// The realtime cloud database: one JSON tree, addressed by paths such as "Users/42/powerUpAmounts/1". A list is a node
// whose children are named by their index. "Users/<id>" is open to that signed-in user alone; "FB_Users/<id>" is read
// by all and written by the owner of that social id. Writes are neither confirmed nor, when refused, reported.
class CloudDatabase {
 public:
  virtual ~CloudDatabase() = default;

  // The start-up check of all cloud services.
  virtual void CheckDependencies(Callback<CloudCheck> onChecked) = 0;
  // From now on, offline reads come from the phone's cache and offline writes wait there for the next connection.
  virtual void EnablePersistence() = 0;
  // Keeps the phone's cache of a node current for the rest of the run; what a value listener does.
  virtual void KeepSynced(const std::string& path) = 0;

  virtual void Read(const std::string& path, Callback<CloudRead> onRead) = 0;
  // Answers whether the write was taken. One that was arrives, sooner or later; one that was not is gone.
  virtual bool SetJson(const std::string& path, const std::string& json) = 0;
  // Sets several children of the node at `path` at once: each is a path below it with its JSON, and none lies inside
  // another. All of them arrive or none does. Answers as SetJson does.
  virtual bool UpdateChildren(const std::string& path, const std::vector<CloudChild>& children) = 0;
  virtual void Remove(const std::string& path, Callback<Outcome> onRemoved) = 0;
  // Runs `change` on the node as the server holds it and stores what it answers, nobody else changing the node in
  // between. It needs the connection and is never queued: offline, or where the write is refused, it fails and stores
  // nothing. `change` may run more than once, so it depends on nothing but what it is given. Answers later, with the
  // node as stored; a transaction that stored its change may still fail to answer, so send a change under an id
  // that the node keeps, and it is applied once.
  virtual void RunTransaction(const std::string& path, CloudChange change, Callback<CloudTransaction> onDone) = 0;
};
