/*
 * Gives each test a runtime over a temporary folder, with a content layer in front of the other
 * content folders and log lines kept in memory. Ending a run compares its exception count with the
 * expected number, clears that number and destroys the runtime, so a restart settles the old run
 * before building the next.
 */
#include "tests/support/EngineTest.h"

#include <cmath>

#include "engine/storage/Files.h"

EngineTest::EngineTest() {
  config.dataFolder = folder / "data";
  config.contentFolders.insert(config.contentFolders.begin(), folder / "content");
  config.syncToDisk = false;
  config.log = [this](const Log::Line& line) { log.push_back(line); };
  runtime = std::make_unique<Runtime>(config);
}

EngineTest::~EngineTest() { EndRun(); }

void EngineTest::EndRun() {
  if (runtime) EXPECT_EQ(runtime->ExceptionCount(), expectedExceptions) << runtime->FirstException();
  expectedExceptions = 0;
  runtime.reset();
}

void EngineTest::Restart() {
  EndRun();
  runtime = std::make_unique<Runtime>(config);
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) runtime->Frame(kFrame);
}

// Rounds to whole frames: 0.1 seconds is 6 frames, and less than half a frame runs none.
void EngineTest::Advance(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

void EngineTest::WriteContent(const std::string& path, const std::string& text) {
  Files::Replace(folder / "content" / path, text);
}

int EngineTest::Logged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log, [&](const Log::Line& line) { return line.text.find(text) != std::string::npos; }));
}
