#include "game/services/signin/GamesPlatformSignIn.h"

#include "engine/core/Runtime.h"
#include "game/playerdata/save/DataManager.h"
#include "platform/CloudDatabase.h"
#include "platform/GamesPlatform.h"

void GamesPlatformSignIn::OnFail() {
  const UserSave& user = DataManager::User();
  if (user.HasUserID() && IsPathSegment(user.UserID)) return Complete(user.UserID);
  IsLogin = false;
  IsCompletedTask = true;
}

void GamesPlatformSignIn::Complete(const std::string& userId) {
  UserID = userId;
  IsLogin = true;
  IsCompletedTask = true;
}

std::string GamesPlatformSignIn::GetUsername() const { return Service<GamesPlatform>().UserName(); }

Sprite GamesPlatformSignIn::GetProfilePicture() const { return Service<GamesPlatform>().Avatar(); }
