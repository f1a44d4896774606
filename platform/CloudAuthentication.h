#pragma once

#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "platform/Outcome.h"

struct CloudUser {
  std::string id, displayName;
};

// Who the cloud services take the player for.
class CloudAuthentication {
 public:
  virtual ~CloudAuthentication() = default;

  // Signs in with the credential that the games platform's server auth code stands for.
  virtual void SignIn(const std::string& serverAuthCode, Callback<Outcome> onEnded) = 0;
  // The phone remembers its last user, also across a restart without a connection.
  virtual std::optional<CloudUser> CurrentUser() const = 0;
};
