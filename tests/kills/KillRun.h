#pragma once

// Runs the real playtest program as a process of its own on a folder of real files, with StepKiller put before it, and
// reads what a run left there: the phone's save and the cloud's record.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "backends/sandbox/Sandbox.h"
#include "backends/sandbox/core/Documents.h"
#include "backends/sandbox/core/Json.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/cloud/CloudJson.h"
#include "game/playerdata/save/DataManager.h"
#include "game/playerdata/save/SaveFile.h"

extern char** environ;

namespace kills {

namespace fs = std::filesystem;

// Ended by itself with this code, or by a kill.
struct Ending {
  bool killed = false;
  int code = 0;
};

// What StepKiller does to a run: kill it just before step `killBefore` (0: never), and make the steps from
// `failFrom` on fail as on a full disk, `failing` of them (0: none).
struct Harm {
  long killBefore = 0;
  long failFrom = 0;
  long failing = 0;
};

inline fs::path BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

inline std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// A run of `playtest deliver FOLDER flags...` under way. Its log goes to FOLDER/log, how many steps it took to
// FOLDER/steps when it ends by itself, and the kind and the file of each step to FOLDER/step-log.
inline pid_t StartDelivering(const fs::path& folder, const std::vector<std::string>& flags, const Harm& harm = {}) {
  std::vector<std::string> settings{"LD_PRELOAD=" + (BuildFolder() / "libstep-killer.so").string(),
                                    fmt::format("KILL_BEFORE_STEP={}", harm.killBefore),
                                    fmt::format("FAIL_FROM_STEP={}", harm.failFrom),
                                    fmt::format("FAILING_STEPS={}", harm.failing),
                                    "STEP_COUNT_FILE=" + (folder / "steps").string(),
                                    "STEP_LOG_FILE=" + (folder / "step-log").string()};
  for (char** each = environ; *each; ++each) settings.emplace_back(*each);
  std::vector<std::string> arguments{(BuildFolder() / "playtest").string(), "deliver", folder.string()};
  arguments.insert(arguments.end(), flags.begin(), flags.end());

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder / "log").c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                   0644);
  pid_t child = 0;
  const int failure =
      posix_spawn(&child, arguments[0].c_str(), &files, nullptr, Pointers(arguments).data(), Pointers(settings).data());
  posix_spawn_file_actions_destroy(&files);
  if (failure != 0) throw std::system_error(failure, std::generic_category(), "posix_spawn");
  return child;
}

inline Ending EndingOf(pid_t run) {
  int status = 0;
  waitpid(run, &status, 0);
  return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// One run of `playtest deliver FOLDER flags...`, to its end.
inline Ending Deliver(const fs::path& folder, const std::vector<std::string>& flags, const Harm& harm = {}) {
  return EndingOf(StartDelivering(folder, flags, harm));
}

// How many steps the last run that ended by itself took.
inline long StepsTaken(const fs::path& folder) {
  long steps = 0;
  std::ifstream(folder / "steps") >> steps;
  return steps;
}

// The first step after the run's phone and services were up, by the mark that `playtest deliver` leaves.
inline long FirstStepOfThePhone(const fs::path& folder) {
  std::ifstream log(folder / "step-log");
  long step = 0;
  for (std::string kind, path; log >> step >> kind >> path;) {
    if (path.ends_with("/started")) return step + 1;
  }
  return 0;
}

inline std::string LogOf(const fs::path& folder) {
  std::ifstream file(folder / "log");
  return {std::istreambuf_iterator<char>(file), {}};
}

inline UserSave SaveOnThePhone(const fs::path& folder) {
  std::ifstream file(folder / "data" / DataManager::Directory / DataManager::File, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  return SaveFile::Read(bytes);
}

// None when the cloud holds no record for the account.
inline std::optional<UserFirebaseDatabase> RecordInTheCloud(const fs::path& folder,
                                                            const std::string& account = "player") {
  const Documents server(folder / "services" / "servers.db", true);
  const auto record = server.Get("cloud/Users/" + Sandbox::CloudUserId(account));
  if (record.is_null()) return std::nullopt;
  return CloudJson::Read<UserFirebaseDatabase>(record.dump()).value();
}

// Copies the folder's seed beside it, under that name.
inline fs::path CopyOfTheSeed(const fs::path& folder, const std::string& name) {
  fs::copy(folder / "seed", folder / name, fs::copy_options::recursive);
  return folder / name;
}

// Kills a start on the folder just before that step, then starts again unharmed; answers what went wrong with either
// run, if anything.
inline std::string KillAndStartAgain(const fs::path& folder, const std::vector<std::string>& flags, long step) {
  std::string fault;
  const Ending killed = Deliver(folder, flags, {.killBefore = step});
  if (!killed.killed) fault += fmt::format("; the start ended by itself with {} before that step", killed.code);
  const Ending again = Deliver(folder, flags);
  if (again.code != 0) fault += fmt::format("; the next start ended with {}", again.code);
  return fault;
}

inline Json Preferences(const fs::path& folder) {
  std::ifstream file(folder / "data" / "preferences.json");
  const Json preferences = ParseJson(std::string(std::istreambuf_iterator<char>(file), {}));
  return preferences.is_object() ? preferences : Json::object();
}

// Whether the phone's record holds what the cloud has not confirmed yet, to send it at the next start.
inline bool IsMarkedUnsent(const fs::path& folder) { return !SaveOnThePhone(folder).unsentChanges.empty(); }

// The record that the phone keeps for another account than the one signed in, if any.
inline std::optional<UserSave> AccountSaveOnThePhone(const fs::path& folder, const std::string& account) {
  std::ifstream file(folder / "data" / DataManager::Directory / "accounts" / (Sandbox::CloudUserId(account) + ".hl"),
                     std::ios::binary);
  if (!file) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(file)), {});
  return SaveFile::Read(bytes);
}

// The transactions in the store's book of the account.
inline std::vector<std::string> Transactions(const fs::path& folder, const std::string& account = "player") {
  const Documents server(folder / "services" / "servers.db", true);
  const Json ledger = server.Get("ledger/" + account);
  std::vector<std::string> transactions;
  for (const auto& [transactionId, purchase] : ledger.items()) transactions.push_back(transactionId);
  return transactions;
}

// The transactions in the store's book of the account that it still offers, as it has not heard of their delivery.
inline std::vector<std::string> PendingTransactions(const fs::path& folder, const std::string& account = "player") {
  const Documents server(folder / "services" / "servers.db", true);
  const Json ledger = server.Get("ledger/" + account);
  std::vector<std::string> pending;
  for (const auto& [transactionId, purchase] : ledger.items()) {
    if (purchase.value("state", "Pending") == "Pending") pending.push_back(transactionId);
  }
  return pending;
}

// How many lines of the account a service's file (such as "analytics/events.jsonl") holds that `counts`.
inline int CountReported(const fs::path& folder, const std::string& file,
                         const std::function<bool(const Json&)>& counts, const std::string& account = "player") {
  std::ifstream lines(folder / "services" / file);
  int count = 0;
  for (std::string text; std::getline(lines, text);) {
    const Json line = ParseJson(text);
    if (line.is_object() && line.value("account", "") == account && counts(line)) ++count;
  }
  return count;
}

// What the services hold of what the player's changes told them, besides the sales: the goods' resource events (but
// for the clock's hearts, which come with the time that a run takes), and that the player is one who pays, as a group,
// a user property and a push tag.
struct Told {
  int resources = 0, groups = 0, properties = 0, tags = 0;

  static Told Of(const fs::path& folder) {
    const auto isResource = [](const Json& line) {
      return line.value("name", "") == "resource" && line["values"].value("itemType", "") != "Time";
    };
    const auto isPurchasedUser = [](const Json& line) {
      return line.value("name", "") == "join_group" && line["values"].value("group_id", "") == "PurchasedUser";
    };
    const auto isUserProperty = [](const Json& line) {
      return line.value("name", "") == "user_property" && line["values"].contains("UserPurchased");
    };
    const auto isTag = [](const Json& line) { return line["values"].contains("PurchasedUser"); };
    return {CountReported(folder, "analytics/product.jsonl", isResource),
            CountReported(folder, "analytics/events.jsonl", isPurchasedUser),
            CountReported(folder, "analytics/events.jsonl", isUserProperty),
            CountReported(folder, "push/tags.jsonl", isTag)};
  }
  // Whether any count is above the other's.
  bool IsAbove(const Told& other) const {
    return resources > other.resources || groups > other.groups || properties > other.properties || tags > other.tags;
  }
  bool operator==(const Told&) const = default;
  std::string Text() const {
    return fmt::format("{} resource events, {} join_group, {} user properties, {} push tags", resources, groups,
                       properties, tags);
  }
};

// How many sales the analytics services hold of each transaction of the account.
inline std::map<std::string, int> SalesReported(const fs::path& folder, const std::string& account = "player") {
  std::map<std::string, int> sales;
  std::ifstream file(folder / "services" / "analytics" / "product.jsonl");
  for (std::string text; std::getline(file, text);) {
    const Json line = ParseJson(text);
    if (!line.is_object() || line.value("name", "") != "business" || line.value("account", "") != account) continue;
    ++sales[line["values"].value("transactionId", "")];
  }
  return sales;
}

// Calls `check` for each of `count` items, on a few threads, and answers what went wrong with each item where something
// did.
inline std::map<size_t, std::string> InParallel(size_t count, const std::function<std::string(size_t)>& check) {
  std::atomic<size_t> next = 0;
  std::mutex guard;
  std::map<size_t, std::string> faults;
  std::vector<std::jthread> workers(std::max(2u, std::thread::hardware_concurrency() / 3));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (size_t item = next++; item < count; item = next++) {
        std::string fault = check(item);
        const std::scoped_lock lock(guard);
        if (!fault.empty()) faults[item] = std::move(fault);
      }
    });
  }
  workers.clear();
  return faults;
}

// Calls `check` for each step from `first` to `last`, on a few threads, and answers what went wrong at each step where
// something did.
inline std::map<long, std::string> AtEveryStep(long first, long last, const std::function<std::string(long)>& check) {
  std::map<long, std::string> faults;
  const size_t count = last >= first ? static_cast<size_t>(last - first + 1) : 0;
  for (auto& [item, fault] : InParallel(count, [&](size_t item) { return check(first + static_cast<long>(item)); })) {
    faults[first + static_cast<long>(item)] = std::move(fault);
  }
  return faults;
}

}  // namespace kills
