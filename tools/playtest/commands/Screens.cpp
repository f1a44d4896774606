#include <fmt/format.h>

#include "tools/playtest/commands/Commands.h"
#include "tools/playtest/commands/Workers.h"
#include "tools/playtest/commands/screens/Scripts.h"

namespace {

Scripts Choose(const std::vector<std::string>& beginnings) {
  Scripts chosen;
  for (const auto table : {LoadingScripts, MenuScripts, ShopScripts, BoardScripts, LevelScripts, TutorialScripts}) {
    for (Script& script : table()) {
      const auto begins = [&](const std::string& beginning) { return script.name.starts_with(beginning); };
      if (beginnings.empty() || std::ranges::any_of(beginnings, begins)) chosen.push_back(std::move(script));
    }
  }
  if (chosen.empty()) throw std::invalid_argument("no script has such a name");
  return chosen;
}

// Answers one line for each fault.
std::string Walk(const Script& script, const ScreensOptions& options) {
  Tour tour(options.folder, script.name);
  tour.phone.config.systemLocale = options.locale;
  tour.phone.screenSize = {options.size.first, options.size.second};
  std::string faults;
  const auto note = [&](std::string_view fault) { faults += fmt::format("{}: {}\n", script.name, fault); };
  try {
    script.walk(tour);
  } catch (const std::exception& error) {
    note(error.what());
    if (tour.phone.IsRunning()) tour.Snap("STOPPED-HERE");
  }
  std::ranges::for_each(tour.phone.Exceptions(), note);
  std::ranges::for_each(tour.Overflows(), note);
  return faults;
}

}  // namespace

int WriteScreens(const ScreensOptions& options) {
  const Scripts scripts = Choose(options.scripts);
  std::filesystem::create_directories(options.folder);
  int failed = 0;
  RunJobs(
      scripts.size(), [&](size_t job) { return Walk(scripts[job], options); },
      [&](size_t job, const std::optional<std::string>& answer) {
        const std::string faults = answer.value_or(scripts[job].name + ": crashed\n");
        if (!faults.empty()) ++failed;
        fmt::print(stderr, "{}", faults);
      });
  fmt::print("{{\"scripts\": {}, \"failed\": {}}}\n", scripts.size(), failed);
  return failed > 0 ? 1 : 0;
}
