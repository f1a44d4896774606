#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/render/Sprite.h"

// The phone's games platform: the local user and the leaderboards.
class GamesPlatform {
 public:
  virtual ~GamesPlatform() = default;

  // Makes this the game's active platform, and has a sign-in also ask for a server auth code.
  virtual void Activate() = 0;
  // Answers with success and an information text.
  virtual void Authenticate(Callback<bool, std::string> onAnswer) = 0;
  virtual bool IsAuthenticated() const = 0;

  // Each is empty until the user is authenticated.
  virtual std::string ServerAuthCode() const = 0;
  virtual std::string UserName() const = 0;
  virtual Sprite Avatar() const = 0;

  virtual void ReportScore(const std::string& leaderboardId, int score, Callback<bool> onReported) = 0;
  virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};
