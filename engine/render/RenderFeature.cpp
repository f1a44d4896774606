/*
 * Keeps the enabled features in a list held by PerRun, which OnEnable and OnDisable maintain and
 * Of searches by layer.
 */
#include "engine/render/RenderFeature.h"

#include <algorithm>
#include <vector>

#include "engine/core/Runtime.h"

namespace {

struct EnabledFeatures {
  std::vector<const RenderFeature*> all;
};

}  // namespace

void RenderFeature::OnEnable() { PerRun<EnabledFeatures>().all.push_back(this); }

void RenderFeature::OnDisable() { std::erase(PerRun<EnabledFeatures>().all, this); }

const RenderFeature* RenderFeature::Of(const std::string& layer) {
  const auto& features = PerRun<EnabledFeatures>().all;
  // Where two share a layer, the one enabled first wins.
  const auto found = std::ranges::find(features, layer, &RenderFeature::layer);
  return found == features.end() ? nullptr : *found;
}
