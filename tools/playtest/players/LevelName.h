#pragma once

#include <string>
#include <vector>

#include "game/data/LevelTypes.h"

// A level as the command line names it: "12", or "event-3".
struct LevelName {
  GameType type = GameType::Main;
  int number = 1;

  // Every level that has a file, main levels first. No run may be under way.
  static std::vector<LevelName> All();
  // Throws for a name that is not among them.
  static LevelName Parse(const std::string& text);

  std::string Text() const { return (type == GameType::Event ? "event-" : "") + std::to_string(number); }
};
