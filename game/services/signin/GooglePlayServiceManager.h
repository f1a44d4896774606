#pragma once

#include <string>

#include "game/services/signin/GamesPlatformSignIn.h"
#include "platform/Outcome.h"

// Signs the player in to the games platform at every start, and turns that into the cloud user whose id keys the
// player's cloud record.
class GooglePlayServiceManager : public GamesPlatformSignIn {
 public:
  static inline Ref<GooglePlayServiceManager> Instance;

  void OnCreate() override { KeepFirstInstance(Instance); }
  void OnStart() override;

  // A fresh sign-in at the player's wish, after which the game starts over at its first scene.
  void Login();
  // Waits a little for the avatar and hands it to the profile page, which starts this routine.
  Routine LoadPicture();

 private:
  void SignIn();
  void OnAuthenticated(bool success, const std::string& info);
  void OnCloudSignIn(Outcome outcome);
};
