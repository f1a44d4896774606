#pragma once

#include <string>

#include "engine/scene/Component.h"

// While it is enabled, whatever lies on its layer is drawn at this sorting order instead, keeping its order within the
// layer. That lifts chosen objects above an overlay.
class RenderFeature : public Component {
 public:
  RenderFeature(std::string liftedLayer, int order) : layer(std::move(liftedLayer)), sortingOrder(order) {}

  std::string layer;
  int sortingOrder;

  void OnEnable() override;
  void OnDisable() override;

  // The enabled feature of a layer, or null.
  static const RenderFeature* Of(const std::string& layer);
};
