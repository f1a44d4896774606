/*
 * Passes log lines to the run's sink, if it has one, and drops them when there is no run.
 */
#include "engine/core/Log.h"

#include "engine/core/Runtime.h"
#include "engine/storage/Content.h"

void Log::Write(Level level, std::string text) {
  if (!Runtime::Exists()) return;
  Runtime& runtime = Runtime::Current();
  // Copied before the sink call moves the text away.
  if (level == Level::Exception && runtime.exceptionCount_++ == 0) runtime.firstException_ = text;
  if (runtime.config_.log) runtime.config_.log({level, std::move(text)});
}

void Log::CurrentException() {
  try {
    // Needs an exception in flight: a bare throw outside a handler calls std::terminate.
    throw;
  } catch (const ContentError& error) {
    if (Runtime::Exists()) Runtime::Current().contentFailure_ = error.what();
    Write(Level::Exception, error.what());
  } catch (const std::exception& error) {
    Write(Level::Exception, error.what());
  } catch (...) {
    Write(Level::Exception, "unknown exception");
  }
}
