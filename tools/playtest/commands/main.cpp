/*
 * Turns the command line into a call of one command and that command's result into the exit code
 * of the process. Each subcommand binds its options to locals of Run, and its callback, which
 * holds them by reference, fires during the parse once their values are stored. The callbacks hand
 * their results over through one shared variable, which Run returns at the end. An exception from
 * a command ends in main.
 */
#include <iostream>
#include <map>

#include <CLI/CLI.hpp>

#include "tools/playtest/commands/Commands.h"

namespace {

// Checks every frame's repaint, in one of the ways of RepaintCheck.
CLI::Option* AddRepaintCheck(CLI::App* command, RepaintCheck& check) {
  // The transformer turns the word into its enum value and refuses other words. None is left out
  // because it is what the callers' variable holds when the option is absent.
  const std::map<std::string, RepaintCheck> kinds{{"tiles", RepaintCheck::Tiles}, {"pictures", RepaintCheck::Pictures}};
  return command
      ->add_option("--check-repaint", check,
                   "Compare every frame's repaint with a whole one: by each tile's quads (tiles), or painted both ways "
                   "and read back (pictures, slow); any difference fails the run")
      ->transform(CLI::CheckedTransformer(kinds));
}

int Run(int argc, char** argv) {
  CLI::App app("Plays the real game with no window, by touches alone.", "playtest");
  // Options and subcommands take these defaults over when they are added, so this has to come
  // before the first of them. It makes the help show each variable's starting value.
  app.option_defaults()->always_capture_default();
  app.require_subcommand(1);
  int exitCode = 0;

  LevelsOptions levels;
  CLI::App* command = app.add_subcommand("levels", "Play levels and print one JSON line for each");
  command->add_option("--player", levels.player)->check(CLI::IsMember({"careful", "casual"}));
  command->add_option("--seed", levels.firstSeed, "The first seed");
  command->add_option("--seeds", levels.seeds, "How many times to play each level")->check(CLI::PositiveNumber);
  command->add_option("--film", levels.film, "Write a picture of every move into this folder");
  command->add_option("LEVEL", levels.levels, "Such as 12 or event-3; all when none is given");
  command->callback([&] { exitCode = PlayLevels(levels); });

  // Campaign and monkey share these two variables. That works because exactly one subcommand is
  // accepted per run, so both never write to them.
  uint64_t seed = 1;
  RepaintCheck checkRepaint = RepaintCheck::None;
  command = app.add_subcommand("campaign", "Play from a fresh install to the end of the map and of the event");
  command->add_option("--seed", seed);
  AddRepaintCheck(command, checkRepaint);
  command->callback([&] { exitCode = PlayCampaign(seed, checkRepaint); });

  double minutes = 20;
  command = app.add_subcommand("monkey", "Try to break the game with stray touches, kills and failing services");
  command->add_option("--seed", seed);
  command->add_option("--minutes", minutes, "Of game time")->check(CLI::PositiveNumber);
  AddRepaintCheck(command, checkRepaint);
  command->callback([&] { exitCode = PlayMonkey(seed, minutes, checkRepaint); });

  ScreensOptions screens;
  command = app.add_subcommand("screens", "Write a picture of every screen, and check that all its texts fit");
  command->add_option("DIR", screens.folder)->required();
  command->add_option("--locale", screens.locale)->check(CLI::IsMember({"en", "tr"}));
  // The delimiter splits 1080x1920 into two values, and the range is checked for each: 100x8192
  // passes, 99x500 is refused.
  command->add_option("--size", screens.size, "The window in pixels, as WxH")
      ->delimiter('x')
      ->check(CLI::Range(100, 8192));
  command->add_option("--only", screens.scripts, "Only the scripts whose names begin so, such as menu or shop-offer");
  AddRepaintCheck(command, screens.checkRepaint);
  command->callback([&] { exitCode = WriteScreens(screens); });

  DeliverOptions deliver;
  command = app.add_subcommand("deliver",
                               "Start the game on a folder as its player would, and end once the store's "
                               "purchases are delivered");
  command->add_option("FOLDER", deliver.folder, "Holds the phone's data/ and the services/")->required();
  command->add_option("--account", deliver.account);
  command->add_flag("--restore", deliver.restore, "Press the store's restore button");
  command->add_flag("--spin", deliver.spin, "Spin the wheel, if its spin is due");
  command->add_flag("--buy-hearts", deliver.buyHearts, "Refill the hearts with coins, if they are not full");
  command->add_option("--buy", deliver.products, "Buy this product on the store page; may be given again");
  command->add_flag("--offline", deliver.offline, "Start with no network");
  command->add_flag("--cloud-refuses", deliver.cloudRefuses, "The cloud database refuses every read and write");
  command->add_option("--stay", deliver.staySeconds, "Play on this many seconds once all is delivered")
      ->check(CLI::NonNegativeNumber);
  command->add_option("--runs", deliver.runs, "Start the game this many times in turn, each doing the same")
      ->check(CLI::PositiveNumber);
  command->add_flag("--verbose", deliver.verbose, "Tell every line of the log, not only warnings and errors");
  command->callback([&] { exitCode = DeliverPurchases(deliver); });

  app.add_subcommand("bench", "Measure the speed of the busiest level and the map")->callback([&] {
    exitCode = Bench();
  });

  // The chosen command plays inside this parse, so what its callback refers to must live in this
  // scope and not in an inner one. A parse error returns from Run here with the library's own
  // code, and so does a request for help; exitCode is then left unread.
  CLI11_PARSE(app, argc, argv);
  return exitCode;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Without the catch below, an exception would end the process through std::terminate, and its
    // reason might never reach the console.
    return Run(argc, argv);
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
  }
}
