#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

// What the sign-in managers of both phone platforms share: the outcome of the attempt, and the platform's user.
class GamesPlatformSignIn : public Component {
 public:
  // Ends the attempt with the id of the local record, so that a known player can play without a connection.
  void OnFail();

  std::string GetUsername() const;
  // Empty until the platform has one.
  Sprite GetProfilePicture() const;

  // The attempt has ended, well or not.
  bool IsCompletedTask = false;
  // A cloud user id is known for this run. It is always one path segment.
  bool IsLogin = false;
  std::string UserID;

 protected:
  void Complete(const std::string& userId);

 private:
  Routine FallBackOnTheRecord();
};
