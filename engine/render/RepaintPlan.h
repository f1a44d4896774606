#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RepaintRegion.h"

// What a frame draws to repaint a region of the window, worked out apart from the drawing itself: the region cut into
// pieces, each painted under a scissor of its own by runs of quads, one draw call a run.
struct RepaintPlan {
  // What a run of quads is drawn with besides the atlas pages: a set of these bits, each a branch of the shader.
  using Inks = unsigned;
  static constexpr Inks kGlyphs = 1, kDiscs = 2, kAllInks = kGlyphs | kDiscs;

  // Lean drawing leaves out what cannot change a pixel: the quads outside a piece, those under an opaque quad that
  // covers it, and the shader's branches that a run of quads does not take. Everything draws every quad with the whole
  // shader, the plain way that the lean one must match, for the tests.
  enum class Drawing { Lean, Everything };

  // A run of one batch's quads, as a range of `indices`.
  struct Run {
    DrawList::Stencil stencil = DrawList::Stencil::Ignore;
    uint32_t firstIndex = 0, indexCount = 0;
    Inks inks = 0;
  };
  struct Piece {
    PixelRect rect;
    std::vector<Run> runs;
    // Under an opaque quad from the start, so that its colours need no clearing.
    bool startsCovered = false;

    // Whether it draws through or into the masks, so that their stencil needs clearing.
    bool UsesMasks() const;
  };

  std::vector<Piece> pieces;
  std::vector<uint32_t> indices;  // six a quad, of the list's vertices
};

// The plan for painting `region` of a window of `pixels` with the list, where `covers` holds, for each quad, the pixels
// that it paints over whole. Only the quads that reach into a piece are drawn for it: the others would colour nothing
// under its scissor, and a software renderer pays for every triangle that it is given. A rectangle that lies partly
// under an opaque quad is cut along it, so that the covered part leaves out what lies under that quad.
RepaintPlan PlanRepaint(const DrawList& list, glm::ivec2 pixels, std::span<const PixelRect> covers,
                        std::span<const PixelRect> region, RepaintPlan::Drawing drawing = RepaintPlan::Drawing::Lean);

// The pixels that each quad may colour, with one to spare on each side for the rasteriser's rounding.
std::vector<PixelRect> Reaches(const DrawList& list, glm::ivec2 pixels);
