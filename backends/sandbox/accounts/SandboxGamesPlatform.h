#pragma once

#include "backends/sandbox/core/Switchboard.h"
#include "platform/GamesPlatform.h"

// The games platform: the local user is the sandbox's account, and a leaderboard holds each account's best score.
class SandboxGamesPlatform : public GamesPlatform {
 public:
  explicit SandboxGamesPlatform(Switchboard& board) : board_(board) {}

  void Activate() override { isActive_ = true; }
  void Authenticate(Callback<bool, std::string> onAnswer) override;
  bool IsAuthenticated() const override { return !authCode_.empty(); }

  std::string ServerAuthCode() const override { return authCode_; }
  std::string UserName() const override;
  Sprite Avatar() const override;

  void ReportScore(const std::string& leaderboardId, int score, Callback<bool> onReported) override;
  void ShowLeaderboard(const std::string& leaderboardId) override;

 private:
  Switchboard& board_;
  bool isActive_ = false;
  std::string authCode_;
};
