#pragma once

#include <string>

#include <fmt/core.h>

namespace Log {

// `Exception` is an exception that ended a routine or a handler. Tests and playtests fail on those.
enum class Level { Info, Warning, Error, Exception };

struct Line {
  Level level;
  std::string text;
};

void Write(Level level, std::string text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// Logs and counts the exception being handled.
void CurrentException();

}  // namespace Log

// Runs a handler so that an exception ends only that handler.
template <class Handler>
void Guarded(Handler&& handler) {
  try {
    handler();
  } catch (...) {
    Log::CurrentException();
  }
}
