/*
 * Requests a fresh friends list, then appends the names already held to a label, without waiting
 * for the answer.
 */
#include "game/services/social/TestFacebook.h"

#include "engine/ui/Label.h"
#include "game/services/social/FacebookGamingServiceManager.h"

void TestFacebook::GetFacebookFriends() {
  FacebookGamingServiceManager& social = *FacebookGamingServiceManager::Instance;
  social.GetFriendsPlayingThisGame();
  for (const auto& entry : social.userFriendsList) friends->SetText(friends->Text() + entry.name);
}
