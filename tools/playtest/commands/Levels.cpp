/*
 * Plays each chosen level once for every seed and prints a JSON line of statistics for each level.
 * Every attempt is a job of RunJobs in a process of its own, so Play's result travels back as the
 * text of Attempt::Write and is parsed by Attempt::Read. The reports come in job order, which lets
 * PlayLevels gather the attempts of one level, print them and start afresh with the next.
 */
#include <algorithm>
#include <sstream>

#include <fmt/format.h>

#include "game/level/score/ScoreManager.h"
#include "tools/playtest/commands/Commands.h"
#include "tools/playtest/commands/Workers.h"
#include "tools/playtest/phone/Phone.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/players/LevelName.h"
#include "tools/playtest/players/LevelPlay.h"

namespace {

// What a person adds to each serve: finding the chain, threading it and pressing the card.
constexpr double kThinkingSeconds = 5;

// Write and Read must keep the same order of fields. The error comes last because it may hold
// spaces; Read takes it up to the end of its first line.
struct Attempt {
  bool won = false, threeStars = false, stuck = false;
  int score = 0, serves = 0, errors = 0;
  double seconds = 0;
  std::string firstError;

  std::string Write() const {
    return fmt::format("{:d} {:d} {:d} {} {} {} {} {}", won, threeStars, stuck, score, serves, errors, seconds,
                       firstError);
  }
  static Attempt Read(const std::string& text) {
    Attempt a;
    std::istringstream in(text);
    std::getline(in >> a.won >> a.threeStars >> a.stuck >> a.score >> a.serves >> a.errors >> a.seconds >> std::ws,
                 a.firstError);
    return a;
  }
};

Attempt Play(const LevelsOptions& options, LevelName level, uint64_t seed) {
  Phone phone;
  // Level 15 with seed 2 plays on 2015, so neighbouring seeds share no game while level numbers
  // stay below 1000. A main and an event level of the same number get the same seed.
  phone.config.seed = seed * 1000 + static_cast<uint64_t>(level.number);
  Player player(options.player == "casual" ? Player::Kind::Casual : Player::Kind::Careful, phone.config.seed);
  LevelPlay play(phone, player);
  const auto film = [&](const std::string& moment) {
    if (!options.film.empty()) phone.Screenshot(options.film / fmt::format("{}_{}_{}.png", level.Text(), seed, moment));
  };
  play.beforeMove = [&](const BoardView&) { film(fmt::format("{:02}", play.Serves())); };

  // Stands as the result if the guarded steps end before they assign one, so a broken attempt
  // counts as stuck.
  Attempt attempt{.stuck = true};
  Guarded([&] {
    Shortcuts::OpenLevel(phone, level.number, level.type);
    const double start = phone.SecondsPlayed();
    const LevelPlay::Ending ending = play.PlayToEnd();
    film("end");
    const ScoreManager& score = *ScoreManager::Instance;
    attempt = {.won = ending == LevelPlay::Ending::Won,
               .threeStars = ending == LevelPlay::Ending::Won && score.GetScore() >= score.starScores.back(),
               .stuck = ending == LevelPlay::Ending::Stuck,
               .score = score.GetScore(),
               .serves = play.Serves(),
               .seconds = phone.SecondsPlayed() - start + kThinkingSeconds * play.Serves()};
  });
  // Filled in after the guarded steps, since the assignment there replaces the whole attempt.
  attempt.errors = static_cast<int>(phone.Exceptions().size());
  if (attempt.errors > 0) attempt.firstError = phone.Exceptions().front();
  return attempt;
}

void PrintLevel(LevelName level, const std::vector<Attempt>& attempts) {
  const auto mean = [&](auto field) {
    double sum = 0;
    for (const Attempt& attempt : attempts) sum += attempt.*field;
    return sum / static_cast<double>(attempts.size());
  };
  // Multiplying the mean by the count gives the sum again, and rounding removes what the division
  // lost.
  const auto total = [&](auto field) { return std::lround(mean(field) * static_cast<double>(attempts.size())); };
  std::vector<int> scores, quartiles;
  for (const Attempt& attempt : attempts) {
    if (attempt.won) scores.push_back(attempt.score);
  }
  std::ranges::sort(scores);
  // Picks the lowest score, the three quartiles and the highest: of 10 sorted scores, those at 0,
  // 2, 4, 6 and 9. A single win is listed five times, and no win leaves the list empty.
  for (size_t i = 0; i <= 4 && !scores.empty(); ++i) quartiles.push_back(scores[(scores.size() - 1) * i / 4]);
  fmt::print(R"({{"level": "{}", "played": {}, "won": {}, "three_stars": {}, "stuck": {}, "errors": {}, )"
             R"("serves": {:.1f}, "minutes": {:.1f}, "winning_scores": [{}]}})"
             "\n",
             level.Text(), attempts.size(), total(&Attempt::won), total(&Attempt::threeStars), total(&Attempt::stuck),
             total(&Attempt::errors), mean(&Attempt::serves), mean(&Attempt::seconds) / 60, fmt::join(quartiles, ", "));
}

}  // namespace

int PlayLevels(const LevelsOptions& options) {
  std::vector<LevelName> levels = options.levels.empty() ? LevelName::All() : std::vector<LevelName>();
  for (const std::string& name : options.levels) levels.push_back(LevelName::Parse(name));
  if (!options.film.empty()) std::filesystem::create_directories(options.film);
  // Jobs run through all seeds of one level before the next level: with 3 seeds, job 7 is the
  // third level with the second seed.
  const auto levelOf = [&](size_t job) { return levels[job / options.seeds]; };
  const auto seedOf = [&](size_t job) { return options.firstSeed + job % options.seeds; };

  int exitCode = 0;
  std::vector<Attempt> attempts;
  RunJobs(
      levels.size() * options.seeds, [&](size_t job) { return Play(options, levelOf(job), seedOf(job)).Write(); },
      [&](size_t job, const std::optional<std::string>& answer) {
        const Attempt& attempt =
            attempts.emplace_back(answer ? Attempt::Read(*answer) : Attempt{.errors = 1, .firstError = "crashed"});
        // A lost level is a plain result; only a stuck or faulty attempt fails the command.
        if (attempt.stuck || attempt.errors > 0) {
          exitCode = 1;
          fmt::print(stderr, "{}; repeat with: playtest levels --player {} --seed {} --seeds 1 {}\n",
                     attempt.errors > 0 ? attempt.firstError : "stuck", options.player, seedOf(job),
                     levelOf(job).Text());
        }
        if (attempts.size() == options.seeds) PrintLevel(levelOf(job), std::exchange(attempts, {}));
      });
  return exitCode;
}
