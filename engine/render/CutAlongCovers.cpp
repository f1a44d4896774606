#include "engine/render/CutAlongCovers.h"

#include <optional>
#include <utility>

namespace {

// The rectangle cut along the edges of `cover`: the part inside it first, then the bands around that.
std::vector<PixelRect> CutAlong(const PixelRect& rect, const PixelRect& cover) {
  const PixelRect inside = rect.Intersection(cover);
  std::vector<PixelRect> pieces{inside};
  const auto keep = [&](PixelRect piece) {
    if (piece.max.x > piece.min.x && piece.max.y > piece.min.y) pieces.push_back(piece);
  };
  keep({rect.min, {rect.max.x, inside.min.y}});
  keep({{rect.min.x, inside.max.y}, rect.max});
  keep({{rect.min.x, inside.min.y}, {inside.min.x, inside.max.y}});
  keep({{inside.max.x, inside.min.y}, {rect.max.x, inside.max.y}});
  return pieces;
}

// Of the covers that reach into the rectangle without covering it whole, the one that hides the most of the pixels
// that the quads under it would colour there, if that is worth a piece of its own.
std::optional<PixelRect> CoverWorthCutting(const DrawList& list, std::span<const PixelRect> reaches,
                                           std::span<const PixelRect> covers, const PixelRect& rect) {
  constexpr int64_t kWorthCutting = int64_t{4} * RepaintRegion::kTileSize * RepaintRegion::kTileSize;
  struct Reaching {
    uint32_t quad;
    bool hides, hidable;
  };
  std::vector<Reaching> reaching;
  for (const DrawList::Batch& batch : list.batches) {
    for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      if (!reaches[quad].Overlaps(rect)) continue;
      const bool hides = covers[quad].Overlaps(rect) && !covers[quad].Contains(rect);
      reaching.push_back({quad, hides, batch.stencil != DrawList::Stencil::Write});
    }
  }
  std::optional<PixelRect> best;
  int64_t mostHidden = kWorthCutting - 1;
  for (size_t i = 0; i < reaching.size(); ++i) {
    if (!reaching[i].hides) continue;
    const PixelRect hiding = covers[reaching[i].quad].Intersection(rect);
    int64_t hidden = 0;
    for (size_t under = 0; under < i; ++under) {
      const PixelRect& reach = reaches[reaching[under].quad];
      if (reaching[under].hidable && reach.Overlaps(hiding)) hidden += reach.Intersection(hiding).Area();
    }
    if (hidden > mostHidden) {
      mostHidden = hidden;
      best = hiding;
    }
  }
  return best;
}

}  // namespace

std::vector<PixelRect> CutAlongCovers(const DrawList& list, std::span<const PixelRect> reaches,
                                      std::span<const PixelRect> covers, const PixelRect& rect) {
  constexpr int kMostCuts = 2;
  std::vector<PixelRect> pieces;
  std::vector<std::pair<PixelRect, int>> uncut{{rect, 0}};
  while (!uncut.empty()) {
    const auto [piece, cuts] = uncut.back();
    uncut.pop_back();
    const std::optional<PixelRect> cover =
        cuts < kMostCuts ? CoverWorthCutting(list, reaches, covers, piece) : std::nullopt;
    if (!cover) {
      pieces.push_back(piece);
      continue;
    }
    const std::vector<PixelRect> parts = CutAlong(piece, *cover);
    pieces.push_back(parts.front());
    for (size_t i = 1; i < parts.size(); ++i) uncut.emplace_back(parts[i], cuts + 1);
  }
  return pieces;
}
