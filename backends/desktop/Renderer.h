#pragma once

#include "backends/desktop/Picture.h"
#include "backends/desktop/Textures.h"
#include "engine/render/DrawList.h"
#include "engine/render/RepaintRegion.h"

// Draws a draw list with OpenGL ES 3 into the current window, which must outlive it: one shader, one call a batch.
// A frame paints only where the picture differs from the one before, over the picture kept from then: in the window's
// own back buffer where the window keeps it, or else in a framebuffer of its own, since a swapped back buffer is lost,
// whose whole is then copied to the window.
class Renderer {
 public:
  enum class Keeper { OwnFramebuffer, Window };

  explicit Renderer(Keeper keeper = Keeper::OwnFramebuffer);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Paints the list inside `region` over the picture kept from before. Kept in a framebuffer of its own, the whole
  // picture is then put in the window, and with no region it is only put there again; a new window size paints
  // everything. Kept in the window, the caller decides what to paint and what to show.
  void Draw(const DrawList& list, glm::ivec2 pixels, const std::vector<PixelRect>& region);
  void Draw(const DrawList& list, glm::ivec2 pixels) { Draw(list, pixels, {{{0, 0}, pixels}}); }
  // What was just drawn.
  static Picture ReadBack(glm::ivec2 pixels);

 private:
  // Answers whether the picture had to be made anew.
  bool KeepPicture(glm::ivec2 pixels);
  void Prepare(const DrawList& list, glm::ivec2 pixels);
  void Paint(const DrawList& list, const std::vector<PixelRect>& region) const;
  void Paint(const DrawList& list, const PixelRect& rect) const;
  void UploadQuads(const DrawList& list);
  void UseStencil(DrawList::Stencil stencil) const;
  int Uniform(const char* name) const;

  Keeper keeper_;
  Textures textures_;
  unsigned program_ = 0, vertices_ = 0, indices_ = 0, attributes_ = 0;
  unsigned picture_ = 0, colours_ = 0, stencils_ = 0;
  glm::ivec2 picturePixels_{0};
  bool keptIsBlank_ = false;
  size_t indexedQuads_ = 0;
};
