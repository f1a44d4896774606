/*
 * Moves a material's tint and named properties towards another's, in place.
 */
#include "game/foundation/tween/Material.h"

void Material::BlendTowards(const Material& to, float factor) {
  const auto blend = [factor](auto& own, const auto& targets) {
    // A missing float is inserted as 0, so target 4 at factor 0.25 leaves 1.
    for (const auto& [key, target] : targets) own[key] = Lerp(own[key], target, factor);
  };
  tint = Lerp(tint, to.tint, factor);
  blend(colors, to.colors);
  blend(floats, to.floats);
  blend(offsets, to.offsets);
}
