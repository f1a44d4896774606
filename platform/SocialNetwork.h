#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"

struct AccessToken {
  std::string userId;
  DateTime expiry;
};

// An answer of the social network. Each kind of request fills the members that concern it.
struct SocialResult {
  bool Failed() const { return cancelled || !error.empty(); }

  bool cancelled = false;
  std::string error;
  std::string userId;  // a login
  std::string json;    // a graph request
  Sprite picture;      // a graph request for a picture
  std::string postId;  // a shared link
};

struct SocialLink {
  std::string url, title, description, pictureUrl;
};

// The social network on which friends compare their scores.
class SocialNetwork {
 public:
  virtual ~SocialNetwork() = default;

  // `onGameShown` hears false when one of the network's own views covers the game, and true when it goes.
  virtual void Initialize(Callback<> onComplete, Callback<bool> onGameShown) = 0;
  virtual bool IsInitialized() const = 0;
  virtual void ActivateApp() = 0;

  virtual void LogIn(const std::vector<std::string>& readPermissions, Callback<SocialResult> onAnswer) = 0;
  virtual void LogOut() = 0;
  // None unless the player is logged in. A login lasts across restarts.
  virtual std::optional<AccessToken> CurrentAccessToken() const = 0;
  bool IsLoggedIn() const { return CurrentAccessToken().has_value(); }

  virtual void GraphRequest(const std::string& path, Callback<SocialResult> onAnswer) = 0;
  virtual void ShareLink(const SocialLink& link, Callback<SocialResult> onAnswer) = 0;
};
