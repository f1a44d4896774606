#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

// The reached level on the profile page, and how much of the map that is.
class ProfileLevelDisplay : public Component {
 public:
  void OnStart() override;

  Ref<Label> levelText;
  Ref<Image> fillImage;
};
