/*
 * Rebuilds the layout once per frame for a given number of passes; without a layout group the
 * routine ends at once.
 */
#include "game/foundation/effects/RefreshContentSizeFilter.h"

#include <limits>

#include "engine/ui/LayoutGroup.h"

void RefreshContentSizeFilter::Refresh() { StartRoutine(Rebuild(3)); }

void RefreshContentSizeFilter::StartRefresh() { StartRoutine(Rebuild(std::numeric_limits<int>::max())); }

void RefreshContentSizeFilter::StopRefresh() {
  // Ends the endless rebuild before three last passes settle the final sizes.
  StopAllRoutines();
  Refresh();
}

Routine RefreshContentSizeFilter::Rebuild(int passes) {
  const auto group = Object()->Get<LayoutGroup>();
  for (int pass = 0; group && pass < passes; ++pass) {
    if (group->IsEnabled()) RebuildLayout(Object());
    co_await NextFrame();
  }
}
