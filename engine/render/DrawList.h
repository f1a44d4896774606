#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"

// One frame's picture as plain data: quads in the world, back to front.
struct DrawList {
  struct Vertex {
    Vec2 position, uv;
    std::array<uint8_t, 4> color;
    int32_t page;
    bool operator==(const Vertex&) const = default;
  };
  enum class Stencil { Ignore, Write, Inside, Outside };
  // A run of quads that is one draw call.
  struct Batch {
    Stencil stencil = Stencil::Ignore;
    uint32_t firstQuad = 0, quadCount = 0;
    bool operator==(const Batch&) const = default;
  };

  std::vector<Vertex> vertices;  // four a quad
  std::vector<Batch> batches;
  Rect view;
  ColorMatrix colorMatrix = kIdentityColors;
  // The glyph atlas's generation: the same glyph quad shows another picture once it changes.
  uint64_t glyphAtlas = 0;

  // Replaces the list with what the current run shows now.
  void Capture();

  bool operator==(const DrawList&) const = default;
};
