#pragma once

#include "backends/sandbox/core/Switchboard.h"
#include "platform/CloudAuthentication.h"

// Cloud sign-in: the auth code of an account signs that account in.
class SandboxAuthentication : public CloudAuthentication {
 public:
  static std::string AuthCodeOf(const std::string& account) { return "code-for-" + account; }

  explicit SandboxAuthentication(Switchboard& board);

  void SignIn(const std::string& serverAuthCode, Callback<Outcome> onEnded) override;
  std::optional<CloudUser> CurrentUser() const override { return user_; }

 private:
  Switchboard& board_;
  std::optional<CloudUser> user_;
};
