#pragma once

#include <array>
#include <cstdint>

#include "backends/desktop/Picture.h"
#include "backends/desktop/Textures.h"
#include "engine/render/DrawList.h"
#include "engine/render/RepaintPlan.h"
#include "engine/render/RepaintRegion.h"

// Draws a draw list with OpenGL ES 3 into the current window, which must outlive it, with one sprite shader. A frame
// paints only where the picture differs from the one before, over the picture kept from then: in the window's own back
// buffer where the window keeps it, or else in a framebuffer of its own, since a swapped back buffer is lost, whose
// whole is then copied to the window. What each rectangle draws is its RepaintPlan; this only carries the plan out.
class Renderer {
 public:
  enum class Keeper { OwnFramebuffer, Window };
  // Lean drawing leaves out what cannot change a pixel; Everything draws every quad the plain way, for the tests.
  using Drawing = RepaintPlan::Drawing;

  explicit Renderer(Keeper keeper = Keeper::OwnFramebuffer, Drawing drawing = Drawing::Lean);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Paints the list inside `region` over the picture kept from before. Kept in a framebuffer of its own, the whole
  // picture is then put in the window, and with no region it is only put there again; a new window size paints
  // everything. Kept in the window, the caller decides what to paint and what to show.
  void Draw(const DrawList& list, glm::ivec2 pixels, const std::vector<PixelRect>& region);
  void Draw(const DrawList& list, glm::ivec2 pixels) { Draw(list, pixels, {{{0, 0}, pixels}}); }
  // For each quad, the pixels that it paints over whole, hiding all that lies under them but the masks: none unless
  // its page is known to be opaque there.
  std::vector<PixelRect> Covers(const DrawList& list, glm::ivec2 pixels) const;
  // What was just drawn.
  static Picture ReadBack(glm::ivec2 pixels);

 private:
  // Answers whether the picture had to be made anew.
  bool KeepPicture(glm::ivec2 pixels);
  void Prepare(const DrawList& list, glm::ivec2 pixels);
  void Paint(const DrawList& list, const std::vector<PixelRect>& region);
  void Paint(const RepaintPlan::Piece& piece);
  void UseProgram(RepaintPlan::Inks inks);
  void UploadQuads(const DrawList& list);
  void UseStencil(DrawList::Stencil stencil) const;
  int Uniform(const char* name) const;

  Keeper keeper_;
  Drawing drawing_;
  Textures textures_;
  struct Program {
    unsigned id = 0;
    uint64_t frame = 0;  // the last frame whose settings it was given
  };
  std::array<Program, RepaintPlan::kAllInks + 1> programs_{};
  RepaintPlan::Inks inks_ = RepaintPlan::kAllInks;
  uint64_t frame_ = 0;
  std::vector<int> layerOfPage_;
  Vec2 halfView_{1};
  ColorMatrix colorMatrix_ = kIdentityColors;
  unsigned vertices_ = 0, indices_ = 0, attributes_ = 0;
  unsigned picture_ = 0, colours_ = 0, stencils_ = 0;
  glm::ivec2 picturePixels_{0}, viewport_{1};
  bool keptIsBlank_ = false;
};
