#pragma once

#include "engine/scene/Component.h"

// Makes the layout group on its object arrange its children again after their content has changed.
class RefreshContentSizeFilter : public Component {
 public:
  // Now and in the next two frames, while sizes settle. Nothing happens on an inactive object.
  void Refresh();
  // Every frame, for as long as an animation changes the sizes.
  void StartRefresh();
  void StopRefresh();

  void OnDisable() override { StopAllRoutines(); }

 private:
  Routine Rebuild(int passes);
};
