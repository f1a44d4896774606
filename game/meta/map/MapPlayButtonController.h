#pragma once

#include "engine/scene/Component.h"

class Label;

// The map's play button, which names the level that it starts.
class MapPlayButtonController : public Component {
 public:
  Ref<Label> userCurrentLevelText;
};
