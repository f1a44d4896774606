/*
 * Fills one row of the board from a friend's data or, when the pointer is null, from the player's
 * own profile.
 */
#include "game/meta/profile/FacebookLeaderboardDisplayController.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/services/social/FacebookGamingServiceManager.h"

void FacebookLeaderboardDisplayController::Prepare(int order, const FacebookFriendData* facebookFriendData) {
  const bool isPlayer = !facebookFriendData;
  // Both sets of images are switched on every call, so a row can change between player and friend.
  for (const auto& image : {playerBackground, playerFrame, playerStar}) image->SetEnabled(isPlayer);
  for (const auto& image : {friendBackground, friendFrame}) image->SetEnabled(!isPlayer);

  const FacebookGamingServiceManager& social = *FacebookGamingServiceManager::Instance;
  const std::string& name = isPlayer ? social.GetUsername() : facebookFriendData->name;
  profilePicture->sprite = isPlayer ? social.GetProfilePicture() : facebookFriendData->userPicture;
  scoreOrder->SetNumber(order);
  // Cuts at the first space; without one, find returns npos and substr keeps the whole name.
  username->SetText(name.substr(0, name.find(' ')));
}
