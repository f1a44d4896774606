#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "platform/Outcome.h"

// Tuning values by key. Every value is text: a number in decimal, a record or a list as JSON.
class RemoteConfiguration {
 public:
  virtual ~RemoteConfiguration() = default;

  virtual void SetDefaults(std::map<std::string, std::string> defaults, Callback<Outcome> onSet) = 0;
  // Values fetched less than `cacheExpiry` ago may be used again.
  virtual void Fetch(TimeSpan cacheExpiry, Callback<Outcome> onFetched) = 0;
  // Makes the values fetched last, in this run or an earlier one, the ones that Value answers.
  virtual void Activate(Callback<Outcome> onActivated) = 0;
  // The active value, else the default, else none.
  virtual std::optional<std::string> Value(const std::string& key) const = 0;
};
