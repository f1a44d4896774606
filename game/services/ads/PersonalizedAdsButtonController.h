#pragma once

#include "engine/scene/Component.h"

namespace Ads {

// A button that flips the player's consent to personalised ads.
class PersonalizedAdsButtonController : public Component {
 public:
  void OnClick();
};

}  // namespace Ads
