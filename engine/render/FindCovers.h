#pragma once

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RepaintRegion.h"

// What a page's opacity answers for the part `uv` of page `page`; empty where the page is not known.
using OpaqueInside = std::function<Rect(int page, const Rect& uv)>;

// For each quad of the list in a window of `pixels`, the pixels that it paints over whole: none unless it is an upright
// rectangle, solid, whose texture runs along its sides, and of it only where every sample is opaque, if that hides a
// tile. What it hides is all that lies under it, but the masks.
std::vector<PixelRect> FindCovers(const DrawList& list, glm::ivec2 pixels, const OpaqueInside& opaqueInside);
