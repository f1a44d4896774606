#pragma once

#include <memory>

// Plays what the run's mixer asks for, through OpenAL. With no sound device it stays silent.
class Speaker {
 public:
  Speaker();
  ~Speaker();

  // Once after each frame. A missing or malformed clip throws a ContentError.
  void Update();

 private:
  class Device;
  std::unique_ptr<Device> device_;
};
