#pragma once

#include "backends/desktop/Picture.h"
#include "backends/desktop/Textures.h"
#include "engine/render/DrawList.h"

// Draws a draw list with OpenGL ES 3 into the current window, which must outlive it: one shader, one call a batch.
class Renderer {
 public:
  Renderer();
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  void Draw(const DrawList& list, glm::ivec2 pixels);
  // What was just drawn.
  static Picture ReadBack(glm::ivec2 pixels);

 private:
  void UploadQuads(const DrawList& list);
  void UseStencil(DrawList::Stencil stencil) const;
  int Uniform(const char* name) const;

  Textures textures_;
  unsigned program_ = 0, vertices_ = 0, indices_ = 0;
  size_t indexedQuads_ = 0;
};
