/*
 * Runs jobs in forked processes, as many at once as there are hardware threads, and passes their
 * answers back through temporary files. A job that crashes costs only its own answer.
 */
#include "tools/playtest/commands/Workers.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "tools/playtest/phone/TempFolder.h"

namespace {

pid_t Launch(const std::function<std::string()>& job, const std::filesystem::path& answerFile) {
  // Text still buffered would be copied into the child and could be written twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child > 0) return child;
  // The child must never unwind into its parent's stack.
  [&]() noexcept { std::ofstream(answerFile) << job(); }();
  // Skips the exit handlers and static destructors copied from the parent.
  _exit(0);
}

std::string Read(const std::filesystem::path& file) {
  std::ostringstream text;
  text << std::ifstream(file).rdbuf();
  return text.str();
}

}  // namespace

void RunJobs(size_t count, const std::function<std::string(size_t)>& job,
             const std::function<void(size_t, const std::optional<std::string>&)>& report) {
  const TempFolder answers;
  std::map<pid_t, size_t> running;
  std::map<size_t, bool> succeeded;
  for (size_t launched = 0, reported = 0; reported < count;) {
    for (; launched < count && running.size() < std::max(1U, std::thread::hardware_concurrency()); ++launched) {
      running[Launch([&] { return job(launched); }, answers / std::to_string(launched))] = launched;
    }
    int status = 0;
    if (const auto ended = running.extract(wait(&status))) succeeded[ended.mapped()] = status == 0;
    // Jobs may end in any order but are reported by number: if job 2 ends first, it waits for 0
    // and 1.
    for (; succeeded.contains(reported); ++reported) {
      report(reported, succeeded[reported] ? std::optional(Read(answers / std::to_string(reported))) : std::nullopt);
    }
  }
}
