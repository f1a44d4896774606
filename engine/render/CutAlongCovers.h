#pragma once

#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RepaintRegion.h"

// A rectangle that opaque quads cover in part, cut along the edges of the cover that hides the most drawing under it,
// so that the covered part can leave that drawing out; the bands around it are cut the same way, a few times over. Each
// cut gives the part inside the cover first, then the bands around it. `reaches` holds the pixels that each quad may
// colour, and `covers` those that it paints over whole.
std::vector<PixelRect> CutAlongCovers(const DrawList& list, std::span<const PixelRect> reaches,
                                      std::span<const PixelRect> covers, const PixelRect& rect);
