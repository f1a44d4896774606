#include "tools/playtest/players/Monkey.h"

#include <sstream>

#include <fmt/format.h>

#include "tools/playtest/commands/Commands.h"
#include "tools/playtest/commands/Workers.h"

namespace {

// A long run is cut into bouts, each on a new phone, which run side by side and are quick to repeat.
constexpr double kBoutMinutes = 20;
// The first bout has the run's own seed, and runs with neighbouring seeds share no bout.
constexpr uint64_t kSeedStride = 1'000'000;

// Answers "touches restarts frames wrong-frames wrong stuck failure"; the frames are those whose repaint was checked.
std::string PlayBout(uint64_t seed, double minutes, RepaintCheck checkRepaint) {
  Monkey monkey(seed, checkRepaint);
  auto failure = monkey.Run(minutes * 60);
  const RepaintFindings repaint = monkey.RepaintFound();
  if (!failure && repaint.wrongFrames > 0) failure = Monkey::Failure{.what = repaint.Fault(checkRepaint)};
  return fmt::format("{} {} {} {} {} {:d} {}", monkey.Touches(), monkey.Restarts(), repaint.frames, repaint.wrongFrames,
                     repaint.wrong, failure && failure->isStuck, failure ? failure->what : "");
}

}  // namespace

int PlayMonkey(uint64_t seed, double minutes, RepaintCheck checkRepaint) {
  const auto seedOf = [&](size_t bout) { return seed + bout * kSeedStride; };
  const auto minutesOf = [&](size_t bout) {
    return std::min(kBoutMinutes, minutes - static_cast<double>(bout) * kBoutMinutes);
  };
  int touches = 0, restarts = 0, stuck = 0, errors = 0;
  RepaintFindings repaint;
  RunJobs(
      static_cast<size_t>(std::ceil(minutes / kBoutMinutes)),
      [&](size_t bout) { return PlayBout(seedOf(bout), minutesOf(bout), checkRepaint); },
      [&](size_t bout, const std::optional<std::string>& answer) {
        int boutTouches = 0, boutRestarts = 0;
        RepaintFindings boutRepaint;
        bool isStuck = false;
        std::string failure;
        std::istringstream in(answer.value_or("0 0 0 0 0 0 the game crashed"));
        std::getline(in >> boutTouches >> boutRestarts >> boutRepaint.frames >> boutRepaint.wrongFrames >>
                         boutRepaint.wrong >> isStuck >> std::ws,
                     failure, '\0');
        touches += boutTouches;
        restarts += boutRestarts;
        repaint.frames += boutRepaint.frames;
        repaint.wrongFrames += boutRepaint.wrongFrames;
        repaint.wrong += boutRepaint.wrong;
        if (failure.empty()) return;
        ++(isStuck ? stuck : errors);
        fmt::print(stderr, "{}\n  repeat with: playtest monkey --seed {} --minutes {}\n", failure, seedOf(bout),
                   minutesOf(bout));
      });
  fmt::print(R"({{"touches": {}, "restarts": {}, "stuck": {}, "errors": {}{}}})"
             "\n",
             touches, restarts, stuck, errors, repaint.JsonFields(checkRepaint));
  return stuck + errors > 0 ? 1 : 0;
}
