#pragma once

#include "backends/desktop/Picture.h"
#include "backends/desktop/Textures.h"
#include "engine/render/DrawList.h"
#include "engine/render/RepaintRegion.h"

// Draws a draw list with OpenGL ES 3 into the current window, which must outlive it: one shader, one call a batch.
// The picture is kept in a framebuffer of its own, since a window's picture is lost once it is shown, so that a frame
// paints only where it differs from the one before and copies the whole to the window.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Paints the list inside `region` over the picture kept from before, and puts the whole picture in the window. With
  // no region it only puts it there again. A new window size paints everything.
  void Draw(const DrawList& list, glm::ivec2 pixels, const std::vector<PixelRect>& region);
  void Draw(const DrawList& list, glm::ivec2 pixels) { Draw(list, pixels, {{{0, 0}, pixels}}); }
  // What was just drawn.
  static Picture ReadBack(glm::ivec2 pixels);

 private:
  // Answers whether the picture had to be made anew.
  bool KeepPicture(glm::ivec2 pixels);
  void Prepare(const DrawList& list, glm::ivec2 pixels);
  void Paint(const DrawList& list, const PixelRect& rect) const;
  void UploadQuads(const DrawList& list);
  void UseStencil(DrawList::Stencil stencil) const;
  int Uniform(const char* name) const;

  Textures textures_;
  unsigned program_ = 0, vertices_ = 0, indices_ = 0, attributes_ = 0;
  unsigned picture_ = 0, colours_ = 0, stencils_ = 0;
  glm::ivec2 picturePixels_{0};
  bool keptIsBlank_ = false;
  size_t indexedQuads_ = 0;
};
