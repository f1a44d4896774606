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

// One run of `playtest deliver FOLDER flags...`. Its log goes to FOLDER/log, how many steps it took to FOLDER/steps
// when it ends by itself, and the file of each step to FOLDER/step-log.
inline Ending Deliver(const fs::path& folder, const std::vector<std::string>& flags, const Harm& harm = {}) {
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
  int status = 0;
  waitpid(child, &status, 0);
  return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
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
  for (std::string path; log >> step >> path;) {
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

// Whether the phone's record is marked to be sent to the cloud at the next start.
inline bool IsMarkedUnsent(const fs::path& folder) {
  return !Preferences(folder).value(PlayerPrefKey::UNSENT_RECORD_USER, "").empty();
}

// The transactions in the store's book of the account.
inline std::vector<std::string> Transactions(const fs::path& folder, const std::string& account = "player") {
  const Documents server(folder / "services" / "servers.db", true);
  const Json ledger = server.Get("ledger/" + account);
  std::vector<std::string> transactions;
  for (const auto& [transactionId, purchase] : ledger.items()) transactions.push_back(transactionId);
  return transactions;
}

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

// Calls `check` for each step from `first` to `last`, on a few threads, and answers what went wrong at each step where
// something did.
inline std::map<long, std::string> AtEveryStep(long first, long last, const std::function<std::string(long)>& check) {
  std::atomic<long> next = first;
  std::mutex guard;
  std::map<long, std::string> faults;
  std::vector<std::jthread> workers(std::max(2u, std::thread::hardware_concurrency() / 3));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      for (long step = next++; step <= last; step = next++) {
        std::string fault = check(step);
        const std::scoped_lock lock(guard);
        if (!fault.empty()) faults[step] = std::move(fault);
      }
    });
  }
  workers.clear();
  return faults;
}

}  // namespace kills
