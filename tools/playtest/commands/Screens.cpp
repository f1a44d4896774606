/*
 * Runs the chosen screen scripts, each as a job of RunJobs with a phone of its own, and sums up
 * their faults and repaint findings. Walk answers in text, three numbers and then a line for each
 * fault, which WriteScreens parses in the order of the scripts. Faults go to stderr and the JSON
 * summary to stdout.
 */
#include <sstream>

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
      // A script that matches several beginnings is still chosen once, and the order is that of
      // the tables, not of the beginnings.
      if (beginnings.empty() || std::ranges::any_of(beginnings, begins)) chosen.push_back(std::move(script));
    }
  }
  if (chosen.empty()) throw std::invalid_argument("no script has such a name");
  return chosen;
}

// Answers the frames whose repaint it checked, how many of them were wrong and by how much, and then one line for each
// fault.
std::string Walk(const Script& script, const ScreensOptions& options) {
  Tour tour(options.folder, script.name);
  tour.phone.config.systemLocale = options.locale;
  tour.phone.screenSize = {options.size.first, options.size.second};
  tour.phone.checkRepaint = options.checkRepaint;
  std::string faults;
  const auto note = [&](std::string_view fault) { faults += fmt::format("{}: {}\n", script.name, fault); };
  try {
    script.walk(tour);
  } catch (const std::exception& error) {
    // An exception ends this walk but becomes a fault like the others, so the findings up to then
    // are still answered.
    note(error.what());
    if (tour.phone.IsRunning()) tour.Snap("STOPPED-HERE");
  }
  std::ranges::for_each(tour.phone.Exceptions(), note);
  std::ranges::for_each(tour.Overflows(), note);
  const RepaintFindings repaint = tour.phone.RepaintFound();
  if (const std::string fault = repaint.Fault(options.checkRepaint); !fault.empty()) note(fault);
  return fmt::format("{} {} {}\n{}", repaint.frames, repaint.wrongFrames, repaint.wrong, faults);
}

}  // namespace

int WriteScreens(const ScreensOptions& options) {
  const Scripts scripts = Choose(options.scripts);
  std::filesystem::create_directories(options.folder);
  int failed = 0;
  RepaintFindings repaint;
  RunJobs(
      scripts.size(), [&](size_t job) { return Walk(scripts[job], options); },
      [&](size_t job, const std::optional<std::string>& answer) {
        // A crashed job leaves no answer, so one of the same shape is put in its place, with no
        // frames and a single fault.
        std::istringstream in(answer.value_or("0 0 0\n" + scripts[job].name + ": crashed\n"));
        RepaintFindings found;
        std::string faults;
        // Reading up to a null character takes in all the fault lines, not just the first.
        std::getline(in >> found.frames >> found.wrongFrames >> found.wrong >> std::ws, faults, '\0');
        repaint.frames += found.frames;
        repaint.wrongFrames += found.wrongFrames;
        repaint.wrong += found.wrong;
        // Counts scripts, not faults: one with three faults adds 1.
        if (!faults.empty()) ++failed;
        fmt::print(stderr, "{}", faults);
      });
  fmt::print("{{\"scripts\": {}, \"failed\": {}{}}}\n", scripts.size(), failed,
             repaint.JsonFields(options.checkRepaint));
  return failed > 0 ? 1 : 0;
}
