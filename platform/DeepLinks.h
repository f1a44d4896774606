#pragma once

#include <string>

#include "engine/core/Callback.h"

// The links by which other apps open the game.
class DeepLinks {
 public:
  virtual ~DeepLinks() = default;

  // Empty when the game was started without one.
  virtual std::string LaunchLink() const = 0;

  // A link that reaches the running game.
  Signal<std::string> activated;
};
