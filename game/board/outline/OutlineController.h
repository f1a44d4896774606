#pragma once

#include "engine/render/SpriteRenderer.h"
#include "game/board/outline/OutlineData.h"

// One piece of the board's border.
class OutlineController : public Component {
 public:
  // The first takes the backdrop's tint; the second, if any, keeps its own colours.
  Ref<SpriteRenderer> maskedMeshRenderer, whiteMeshRenderer;
  OutlineProperty property;

  void SetEnable(bool isEnable) {
    for (const auto& renderer : {maskedMeshRenderer, whiteMeshRenderer}) {
      if (renderer) renderer->SetEnabled(isEnable);
    }
  }
};
