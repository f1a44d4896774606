#pragma once

#include "engine/scene/SceneObject.h"

class Image;
class Label;
struct FacebookFriendData;

// One place on the friends board: a rank, a picture and a first name. The player's own stands out.
class FacebookLeaderboardDisplayController : public Component {
 public:
  // Without a friend it shows the player.
  void Prepare(int order, const FacebookFriendData* facebookFriendData);
  void SetActive(bool active) { Object()->SetActive(active); }

  Ref<Image> playerBackground, playerFrame, playerStar;
  Ref<Image> friendBackground, friendFrame;
  Ref<Image> profilePicture;
  Ref<Label> scoreOrder, username;
};
