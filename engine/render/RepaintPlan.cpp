#include "engine/render/RepaintPlan.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/render/CutAlongCovers.h"
#include "engine/render/Painter.h"

namespace {

using Inks = RepaintPlan::Inks;
using Run = RepaintPlan::Run;

// A run of quads that colour this many pixels is worth a draw call of its own to spare them a branch of the shader.
constexpr int64_t kWorthItsOwnRun = 64 * 64;

void AddQuad(std::vector<uint32_t>& indices, uint32_t quad) {
  for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back((quad * 4) + corner);
}

Inks InksOf(const DrawList& list, uint32_t quad) {
  const int32_t page = list.vertices[size_t{quad} * 4].page;
  return page == kGlyphPage ? RepaintPlan::kGlyphs : page < 0 ? RepaintPlan::kDiscs : 0;
}

// The last quad that covers the whole rectangle, under which nothing can show but the masks that later quads are drawn
// through; the first quad if none does.
uint32_t FirstSeen(std::span<const PixelRect> covers, const PixelRect& rect) {
  uint32_t firstSeen = 0;
  for (uint32_t quad = 0; quad < covers.size(); ++quad) {
    if (covers[quad].Contains(rect)) firstSeen = quad;
  }
  return firstSeen;
}

// Adds to `indices` the quads that the rectangle draws, batch by batch, and answers their runs. A large quad, or a
// large run, is drawn apart from quads that need another branch of the shader.
std::vector<Run> IndexQuadsIn(const DrawList& list, std::span<const PixelRect> reaches, uint32_t firstSeen,
                              const PixelRect& rect, std::vector<uint32_t>& indices) {
  std::vector<Run> runs;
  for (const DrawList::Batch& batch : list.batches) {
    Run run{batch.stencil, static_cast<uint32_t>(indices.size()), 0, 0};
    int64_t runArea = 0;
    const auto close = [&] {
      run.indexCount = static_cast<uint32_t>(indices.size()) - run.firstIndex;
      if (run.indexCount > 0) runs.push_back(run);
      run = {batch.stencil, static_cast<uint32_t>(indices.size()), 0, 0};
      runArea = 0;
    };
    for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      if (!reaches[quad].Overlaps(rect) || (quad < firstSeen && batch.stencil != DrawList::Stencil::Write)) continue;
      const Inks inks = InksOf(list, quad);
      const int64_t area = reaches[quad].Intersection(rect).Area();
      const bool needsMore = (run.inks | inks) != run.inks;
      if (runArea > 0 && inks != run.inks && (area >= kWorthItsOwnRun || (needsMore && runArea >= kWorthItsOwnRun))) {
        close();
      }
      run.inks |= inks;
      runArea += area;
      AddQuad(indices, quad);
    }
    close();
  }
  return runs;
}

// Every quad of each batch in one run, with the whole shader.
std::vector<Run> IndexEveryQuad(const DrawList& list, std::vector<uint32_t>& indices) {
  std::vector<Run> runs;
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.quadCount == 0) continue;
    runs.push_back({batch.stencil, static_cast<uint32_t>(indices.size()), batch.quadCount * 6, RepaintPlan::kAllInks});
    for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) AddQuad(indices, quad);
  }
  return runs;
}

}  // namespace

bool RepaintPlan::Piece::UsesMasks() const {
  return std::ranges::any_of(runs, [](const Run& run) { return run.stencil != DrawList::Stencil::Ignore; });
}

RepaintPlan PlanRepaint(const DrawList& list, glm::ivec2 pixels, std::span<const PixelRect> covers,
                        std::span<const PixelRect> region, RepaintPlan::Drawing drawing) {
  RepaintPlan plan;
  if (drawing == RepaintPlan::Drawing::Everything) {
    for (const PixelRect& rect : region) plan.pieces.push_back({rect, IndexEveryQuad(list, plan.indices)});
    return plan;
  }
  const std::vector<PixelRect> reaches = Reaches(list, pixels);
  for (const PixelRect& whole : region) {
    for (const PixelRect& rect : CutAlongCovers(list, reaches, covers, whole)) {
      const bool startsCovered =
          std::ranges::any_of(covers, [&](const PixelRect& cover) { return cover.Contains(rect); });
      plan.pieces.push_back(
          {rect, IndexQuadsIn(list, reaches, FirstSeen(covers, rect), rect, plan.indices), startsCovered});
    }
  }
  return plan;
}

std::vector<PixelRect> Reaches(const DrawList& list, glm::ivec2 pixels) {
  const Vec2 scale = Vec2(pixels) / list.view.Size();
  const Vec2 least(-1), most = Vec2(pixels) + 1.0f;
  std::vector<PixelRect> reaches(list.vertices.size() / 4);
  for (size_t quad = 0; quad < reaches.size(); ++quad) {
    Vec2 low(INFINITY), high(-INFINITY);
    for (size_t corner = 0; corner < 4; ++corner) {
      const Vec2 at = (list.vertices[(quad * 4) + corner].position - list.view.min) * scale;
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    reaches[quad] = {glm::ivec2(glm::floor(glm::clamp(low, least, most))) - 1,
                     glm::ivec2(glm::ceil(glm::clamp(high, least, most))) + 1};
  }
  return reaches;
}
