/*
 * Ends a sign-in attempt and keeps its outcome for others to poll. A failed attempt waits for the
 * local record and takes the user id from there if it is usable; otherwise it ends without a
 * login.
 */
#include "game/services/signin/GamesPlatformSignIn.h"

#include "engine/core/Runtime.h"
#include "game/playerdata/save/DataManager.h"
#include "platform/CloudDatabase.h"
#include "platform/GamesPlatform.h"

void GamesPlatformSignIn::OnFail() { StartRoutine(FallBackOnTheRecord()); }

// The record may still be on its way from the disk.
Routine GamesPlatformSignIn::FallBackOnTheRecord() {
  co_await Until([] { return DataManager::Instance && DataManager::Instance->IsCompleted; });
  const UserSave& user = DataManager::User();
  if (user.HasUserID() && IsPathSegment(user.UserID)) {
    Complete(user.UserID);
    co_return;
  }
  IsLogin = false;
  IsCompletedTask = true;
}

void GamesPlatformSignIn::Complete(const std::string& userId) {
  // The id is set before the flags, so whoever sees them raised finds it in place.
  UserID = userId;
  IsLogin = true;
  IsCompletedTask = true;
}

std::string GamesPlatformSignIn::GetUsername() const { return Service<GamesPlatform>().UserName(); }

Sprite GamesPlatformSignIn::GetProfilePicture() const { return Service<GamesPlatform>().Avatar(); }
