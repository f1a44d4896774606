/*
 * Holds the state behind the social calls: whether the network is initialized, whether the player
 * is logged in, and who hears that the game is hidden or shown. Both flags must be true before a
 * token is given out.
 */
#pragma once

#include "backends/sandbox/core/Switchboard.h"
#include "platform/SocialNetwork.h"

// The social network: the player is the sandbox's account, and every other account that has ever logged in is a friend.
class SandboxSocialNetwork : public SocialNetwork {
 public:
  explicit SandboxSocialNetwork(Switchboard& board);

  void Initialize(Callback<> onComplete, Callback<bool> onGameShown) override;
  bool IsInitialized() const override { return isInitialized_; }
  void ActivateApp() override { Log::Info("Social network => App activated"); }

  void LogIn(const std::vector<std::string>& readPermissions, Callback<SocialResult> onAnswer) override;
  // Takes effect at once and without Ask, so neither a fault nor a missing connection holds it up.
  void LogOut() override { SetLoggedIn(false); }
  std::optional<AccessToken> CurrentAccessToken() const override;

  void GraphRequest(const std::string& path, Callback<SocialResult> onAnswer) override;
  void ShareLink(const SocialLink& link, Callback<SocialResult> onAnswer) override;

 private:
  void SetLoggedIn(bool loggedIn);
  void Ask(const std::string& call, const Callback<SocialResult>& onAnswer, std::function<SocialResult()> answer);
  SocialResult Graph(const std::string& path) const;

  Switchboard& board_;
  // Must stay declared above isLoggedIn_, whose first value is found by comparing the phone's
  // stored login with this id.
  const std::string id_;
  bool isInitialized_ = false, isLoggedIn_;
  Signal<bool> gameShown_;
};
