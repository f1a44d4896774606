#pragma once

#include <string>

#include "platform/Awaited.h"
#include "platform/CloudDatabase.h"
#include "tests/support/EngineTest.h"

// A bare run that reads and writes the cloud database as the game does, each call answered by the next frame.
class CloudCallsTest : public EngineTest {
 protected:
  std::string Read(const std::string& path) {
    Awaited<CloudRead> read;
    Service<CloudDatabase>().Read(path, read.Receiver());
    Frames();
    return read.Value().outcome == Outcome::Completed ? read.Value().json.value_or("nothing") : "failed";
  }

  static void Write(const std::string& path, const std::string& json) { Service<CloudDatabase>().SetJson(path, json); }
};
