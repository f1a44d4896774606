#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/scene/Scenes.h"
#include "tools/playtest/phone/TempFolder.h"

// A bare run with an empty scene and no services. A test fails if an exception that it did not expect ended a routine
// or a handler.
class EngineTest : public testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  EngineTest();
  ~EngineTest() override;

  // Kills the run and starts another on the same folder, with `config` as it is now.
  void Restart();
  void Frames(int count = 1);
  void Advance(float seconds);
  Node Spawn(const Builder& build) { return Scenes::Spawn(Scenes::Root(), "Test", build); }
  // A new object with one component, whose creation hooks have run.
  template <class T>
  Ref<T> Make() {
    return Spawn([](Node node) { node->Add<T>(); })->template Get<T>();
  }
  // Lays a file over the game's content.
  void WriteContent(const std::string& path, const std::string& text);
  int Logged(std::string_view text) const;

  TempFolder folder;
  RuntimeConfig config;
  std::vector<Log::Line> log;
  std::unique_ptr<Runtime> runtime;
  int expectedExceptions = 0;

 private:
  void EndRun();
};
