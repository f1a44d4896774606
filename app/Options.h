#pragma once

#include <filesystem>
#include <variant>

#include "backends/sandbox/SandboxConfig.h"

// What the command line asks for.
struct Options {
  std::filesystem::path dataFolder;
  SandboxConfig services;
  bool developer = false;
};

// The options, or the exit code when the help or a mistake has been printed instead.
std::variant<Options, int> ReadOptions(int argc, char** argv);
