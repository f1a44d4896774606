/*
 * Publishes the list of cards through a static Instance, which OnCreate sets to this component.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"

class MagicCardController;

// The holder of the hat's cards.
class MagicCardManager : public Component {
 public:
  static inline Ref<MagicCardManager> Instance;

  std::vector<Ref<MagicCardController>> cardControllers;

  void OnCreate() override { Instance = this; }
};
