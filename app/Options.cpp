/*
 * Turns the command line into an Options, or into an exit code once the help or a mistake has been
 * printed. Both folder defaults are worked out from the environment before parsing, and the
 * folders are made absolute only when parsing has succeeded.
 */
#include "app/Options.h"

#include <cstdlib>
#include <iostream>

#include <CLI/CLI.hpp>

namespace {

std::filesystem::path DefaultHome() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // An empty XDG_DATA_HOME counts as unset; without HOME either, the path starts at the working
  // directory.
  if (data && *data) return std::filesystem::path(data) / "tamrel-dumo";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/tamrel-dumo";
}

}  // namespace

std::variant<Options, int> ReadOptions(int argc, char** argv) {
  Options options;
  std::string dataFolder = DefaultHome() / "data", servicesFolder = DefaultHome() / "services";

  CLI::App app("Tamrel Dumo: thread the skewer, serve the customers.", "tamrel-dumo");
  // Must come before the options are added, as each takes these defaults when it is made.
  app.option_defaults()->always_capture_default();
  app.add_option("--data-dir", dataFolder, "The phone's own folder: the save file and preferences")->type_name("DIR");
  app.add_option("--services-dir", servicesFolder, "The sandbox that stands in for the online services")
      ->type_name("DIR");
  app.add_option("--account", options.services.account, "Who is signed in; other accounts are friends")
      ->type_name("NAME");
  app.add_flag("--offline", options.services.offline, "Play with no connection to the services");
  app.add_option("--link", options.services.link, "Start as if this link had been opened")->type_name("URL");
  app.add_flag("--developer", options.developer, "Show the developer panels and the whole log");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    // CallForHelp is itself a ParseError, so it has to be caught first to exit with 0.
    return app.exit(help);
  } catch (const CLI::ParseError& error) {
    std::cerr << "tamrel-dumo: " << error.what() << " (see --help)\n";
    return 2;
  }
  options.dataFolder = std::filesystem::absolute(dataFolder);
  options.services.servicesFolder = std::filesystem::absolute(servicesFolder);
  return options;
}
