#pragma once

#include <filesystem>
#include <functional>
#include <string>

struct SandboxConfig {
  // What the servers would hold. Any number of games may share it; what the phone holds lies in the data folder.
  std::filesystem::path servicesFolder;
  // Who the player is, to every service.
  std::string account = "player";
  bool offline = false;
  // The link with which the game was launched.
  std::string link;
  bool testBuild = true;

  // The real thing behind the sandbox, where there is one.
  std::function<void(const std::string& text)> copyToClipboard;
  std::function<void(const std::string& url)> openUrl;
};
