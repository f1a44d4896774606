/*
 * Checks how PlanRepaint turns a draw list, the covers in it and a region to repaint into pieces,
 * each a rectangle with runs of indices to draw. Scene builds the list from short descriptions of
 * quads and supplies their covers itself, so FindCovers plays no part. Pieces and RunsOf then
 * reduce a plan to quad numbers, which count through all batches of the scene in the order drawn.
 * Pieces compares rectangles and flags, while RunsOf compares how the quads are grouped and which
 * shader branches each group needs.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/render/RepaintPlan.h"

namespace {

using Stencil = DrawList::Stencil;
using testing::ElementsAre;
using testing::ElementsAreArray;

// One world unit is one pixel of the window, counted from the lower left.
constexpr glm::ivec2 kPixels{320, 320};
constexpr PixelRect kWindow{{0, 0}, kPixels};

struct Quad {
  PixelRect at;
  bool covers = false;  // paints over all of `at` but a pixel along each side, as an opaque panel does
  int32_t page = 0;
};
struct Batch {
  Stencil stencil = Stencil::Ignore;
  std::vector<Quad> quads;
};

// A draw list of upright quads, with the covers that they make.
struct Scene {
  DrawList list;
  std::vector<PixelRect> covers;

  explicit Scene(const std::vector<Batch>& batches) {
    list.view = {{0, 0}, Vec2(kPixels)};
    for (const Batch& batch : batches) {
      // There is one entry in covers for each quad added so far, so its size is the number of this
      // batch's first quad.
      list.batches.push_back(
          {batch.stencil, static_cast<uint32_t>(covers.size()), static_cast<uint32_t>(batch.quads.size())});
      for (const Quad& quad : batch.quads) {
        const Vec2 low(quad.at.min), high(quad.at.max);
        for (const Vec2 corner : {low, Vec2(high.x, low.y), high, Vec2(low.x, high.y)}) {
          list.vertices.push_back({corner, {}, {255, 255, 255, 255}, quad.page});
        }
        // A panel from (100, 100) to (300, 300) covers (101, 101) to (299, 299). A quad that
        // covers nothing gets an empty rectangle, so that covers and quads keep the same
        // numbering.
        covers.push_back(quad.covers ? PixelRect{quad.at.min + 1, quad.at.max - 1} : PixelRect{});
      }
    }
  }

  RepaintPlan Plan(const std::vector<PixelRect>& region,
                   RepaintPlan::Drawing drawing = RepaintPlan::Drawing::Lean) const {
    return PlanRepaint(list, kPixels, covers, region, drawing);
  }
};

// A quad takes six indices and four vertices, so the first index of each six, divided by four, is
// the quad's number: index 8 belongs to quad 2. This holds only while a quad's first index points
// at one of its own four vertices.
std::vector<uint32_t> QuadsOf(const RepaintPlan& plan, const RepaintPlan::Run& run) {
  std::vector<uint32_t> quads;
  for (uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 6) quads.push_back(plan.indices[i] / 4);
  return quads;
}

// What a piece of the plan draws, in short.
struct Drawn {
  PixelRect rect;
  std::vector<uint32_t> quads;
  bool startsCovered = false, usesMasks = false;
  bool operator==(const Drawn&) const = default;
};

// GoogleTest finds this by its name and prints a failed comparison with it, in place of raw bytes.
void PrintTo(const Drawn& drawn, std::ostream* out) {
  const auto [min, max] = drawn.rect;
  *out << fmt::format("({}, {})-({}, {}) quads {}{}{}", min.x, min.y, max.x, max.y, drawn.quads,
                      drawn.startsCovered ? " covered" : "", drawn.usesMasks ? " masked" : "");
}

std::vector<Drawn> Pieces(const RepaintPlan& plan) {
  std::vector<Drawn> pieces;
  for (const RepaintPlan::Piece& piece : plan.pieces) {
    // Starts with no quads; the runs below append theirs in drawing order, so where one run ends
    // and the next begins is lost here. RunsOf keeps it.
    Drawn& drawn = pieces.emplace_back(Drawn{piece.rect, {}, piece.startsCovered, piece.UsesMasks()});
    for (const RepaintPlan::Run& run : piece.runs)
      std::ranges::copy(QuadsOf(plan, run), std::back_inserter(drawn.quads));
  }
  return pieces;
}

TEST(RepaintPlanTest, EachPieceDrawsOnlyTheQuadsThatCanShowInIt) {
  const Quad backdrop{kWindow}, panel{{{100, 100}, {300, 300}}, true};
  // In the first case the quad from x = 64 is drawn although the rectangle ends there, for a pixel
  // is spared, while the one from 65 is left out. In the cut, the small quad 2 reaches only up to
  // y = 60 and so appears in the bottom band alone, and the inner piece needs neither the backdrop
  // nor the bands' quads. In the last case quad 1 is the mask: it is kept although the cover, quad
  // 2, comes after it, because quad 3 is drawn through it.
  const struct {
    const char* what;
    Scene scene;
    std::vector<PixelRect> region;
    std::vector<Drawn> pieces;
  } cases[] = {
      {"only the quads that reach into each rectangle, with a pixel to spare",
       Scene({{Stencil::Ignore,
               {{{{0, 0}, {40, 40}}}, {{{200, 200}, {240, 240}}}, {{{64, 0}, {100, 40}}}, {{{65, 0}, {100, 40}}}}}}),
       {{{0, 0}, {64, 64}}, {{192, 192}, {256, 256}}},
       {{{{0, 0}, {64, 64}}, {0, 2}}, {{{192, 192}, {256, 256}}, {1}}}},
      {"under the topmost cover that holds the whole rectangle, only what comes after it",
       Scene({{Stencil::Ignore,
               {backdrop,
                {kWindow, true},
                {{{40, 40}, {50, 50}}},
                {{{20, 20}, {120, 120}}, true},
                {{{60, 60}, {70, 70}}}}}}),
       {{{32, 32}, {96, 96}}},
       {{{{32, 32}, {96, 96}}, {3, 4}, true}}},
      {"a cover over part of a rectangle cuts it along its edges: the part inside first, then the bands around it",
       Scene({{Stencil::Ignore, {backdrop, panel, {{{40, 40}, {60, 60}}}}}}),
       {kWindow},
       {{{{101, 101}, {299, 299}}, {1}, true},
        {{{299, 101}, {320, 299}}, {0, 1}},
        {{{0, 101}, {101, 299}}, {0, 1}},
        {{{0, 299}, {320, 320}}, {0, 1}},
        {{{0, 0}, {320, 101}}, {0, 1, 2}}}},
      {"a cover that hides less than a few tiles of drawing is not worth a cut",
       Scene({{Stencil::Ignore, {backdrop, {{{100, 100}, {160, 160}}, true}}}}),
       {kWindow},
       {{kWindow, {0, 1}}}},
      {"a mask drawn before a cover is kept, for what is drawn through it above the cover",
       Scene({{Stencil::Ignore, {backdrop}},
              {Stencil::Write, {{{{20, 20}, {60, 60}}}}},
              {Stencil::Ignore, {{kWindow, true}}},
              {Stencil::Inside, {{{{30, 30}, {50, 50}}}}}}),
       {{{16, 16}, {64, 64}}},
       {{{{16, 16}, {64, 64}}, {1, 2, 3}, true, true}}},
  };
  // Plans with the default, lean drawing. The order of the pieces counts too.
  for (const auto& [what, scene, region, pieces] : cases) {
    EXPECT_THAT(Pieces(scene.Plan(region)), ElementsAreArray(pieces)) << what;
  }
}

// Runs of one batch, each as its quads and the shader's branches that it needs.
using Runs = std::vector<std::pair<std::vector<uint32_t>, RepaintPlan::Inks>>;

Runs RunsOf(const RepaintPlan& plan) {
  Runs runs;
  for (const RepaintPlan::Piece& piece : plan.pieces) {
    for (const RepaintPlan::Run& run : piece.runs) runs.emplace_back(QuadsOf(plan, run), run.inks);
  }
  return runs;
}

TEST(RepaintPlanTest, ALargeQuadIsDrawnApartFromQuadsThatNeedAnotherBranchOfTheShader) {
  // Plain pages need no extra branch, so their set is empty; the sets of quads that share a run
  // are joined with a bitwise or.
  constexpr RepaintPlan::Inks kPages = 0, kGlyphs = RepaintPlan::kGlyphs, kDiscs = RepaintPlan::kDiscs;
  // The large quad fills 10,000 pixels against 100 for each of the others. Joined to a run with
  // glyphs, all its pixels would pay for a branch that it does not need.
  const Quad large{{{0, 0}, {100, 100}}}, glyph{{{10, 10}, {20, 20}}, false, kGlyphPage};
  const Quad small{{{30, 30}, {40, 40}}}, disc{{{50, 50}, {60, 60}}, false, Atlas::kWhitePage};
  const struct {
    const char* what;
    std::vector<Quad> quads;
    Runs runs;
  } cases[] = {
      {"glyphs over a large sprite", {large, glyph, glyph}, {{{0}, kPages}, {{1, 2}, kGlyphs}}},
      {"a large sprite over glyphs", {glyph, large}, {{{0}, kGlyphs}, {{1}, kPages}}},
      {"small quads share one run with the branches of all", {small, glyph, disc}, {{{0, 1, 2}, kGlyphs | kDiscs}}},
  };
  // The whole window is repainted and nothing covers, so the plan is one piece and its runs come
  // in drawing order.
  for (const auto& [what, quads, runs] : cases) {
    EXPECT_EQ(RunsOf(Scene({{Stencil::Ignore, quads}}).Plan({kWindow})), runs) << what;
  }
}

TEST(RepaintPlanTest, EverythingDrawsEveryQuadOfEachBatchWithTheWholeShaderAndCutsNothing) {
  // The panel would be a cover, and it lies outside the corner that is repainted. Lean drawing
  // would leave it out; here quad 1 must still be drawn.
  const Scene scene({{Stencil::Ignore, {{kWindow}, {{{100, 100}, {300, 300}}, true}}},
                     {Stencil::Write, {{{{0, 0}, {10, 10}}, false, kGlyphPage}}}});
  const PixelRect corner{{0, 0}, {64, 64}};
  const RepaintPlan plan = scene.Plan({corner}, RepaintPlan::Drawing::Everything);
  EXPECT_THAT(Pieces(plan), ElementsAre(Drawn{corner, {0, 1, 2}, false, true}));
  // Quads of one batch share a run whatever they need, and a new batch starts another, because its
  // stencil differs.
  EXPECT_EQ(RunsOf(plan), (Runs{{{0, 1}, RepaintPlan::kAllInks}, {{2}, RepaintPlan::kAllInks}}));
}

}  // namespace
