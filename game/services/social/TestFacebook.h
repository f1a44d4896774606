#pragma once

#include "engine/scene/Component.h"

class Label;

// A developer's aid that lists the player's friends.
class TestFacebook : public Component {
 public:
  // Asks for the friends anew, and appends the names that the last answer held.
  void GetFacebookFriends();
  void FindFacebookUserScore() {}

  Ref<Label> friends;
};
