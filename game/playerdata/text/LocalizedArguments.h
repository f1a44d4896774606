#pragma once

#include <string>

#include "engine/localization/Localization.h"

// The values of the placeholders {count}, {percentage} and {foodtype}. Pass it wherever TextArguments are wanted.
struct LocalizedArguments {
  int count = 0;
  int percentage = 0;
  std::string foodtype;

  operator TextArguments() const { return {{"count", count}, {"percentage", percentage}, {"foodtype", foodtype}}; }
};
