#include "backends/desktop/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "backends/desktop/Opacity.h"
#include "engine/render/Painter.h"

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in int page;
uniform vec2 halfView;
uniform int layerOfPage[64];
out vec2 texel;
flat out vec4 tint;
flat out float layer;
void main() {
  gl_Position = vec4(position / halfView, 0, 1);
  texel = uv;
  tint = vec4(color.rgb * color.a, color.a);
  layer = float(page < 0 ? page : layerOfPage[page]);
})";

// The colour matrix is linear, so applying it to each quad gives the same picture as a pass over the whole. A software
// renderer pays for every branch on every pixel, so a run of quads without glyphs or discs is drawn with a build of the
// shader that leaves their branch out; the branch that a pixel takes reads the same either way.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform mediump sampler2DArray pages;
uniform sampler2D glyphs;
uniform mat3 colorMatrix;
uniform bool isMask;
in vec2 texel;
flat in vec4 tint;
flat in float layer;
out vec4 pixel;
const float kSharpen = -0.3;
void main() {
  vec4 ink;
  if (layer >= 0.0) {
    ink = texture(pages, vec3(texel, layer), kSharpen);
  }
#if HAS_GLYPHS
  else if (layer == -1.0) {
    ink = texture(glyphs, texel, kSharpen).rrrr;
  }
#endif
#if HAS_DISCS
  else {
    float edge = max(length(vec4(dFdx(texel), dFdy(texel))), 1e-5);
    ink = vec4(clamp((1.0 - length(texel)) / edge, 0.0, 1.0));
  }
#endif
  if (isMask && ink.a < 0.5) discard;
  ink *= tint;
  pixel = vec4(ink.rgb * colorMatrix, ink.a);
})";

constexpr Color kNight = Color::Hex(0x2B1B3D);

GLuint LinkProgram(Renderer::Inks inks) {
  const std::string fragment =
      fmt::format("#version 300 es\n#define HAS_GLYPHS {}\n#define HAS_DISCS {}\n{}",
                  (inks & Renderer::kGlyphs) ? 1 : 0, (inks & Renderer::kDiscs) ? 1 : 0, kFragmentShader);
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, fragment.c_str()}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == 0) throw std::runtime_error("OpenGL ES 3 refused the sprite shader");
  return program;
}

// OpenGL takes offsets into a buffer as pointers.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT(performance-no-int-to-ptr)

// The pixels that each quad may colour, with one to spare on each side for the rasteriser's rounding.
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

// A run of quads that colour this many pixels is worth a draw call of its own to spare them a branch of the shader.
constexpr int64_t kWorthItsOwnRun = 64 * 64;

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  return {glm::max(a.min, b.min), glm::min(a.max, b.max)};
}

// The rectangle cut along the edges of `cover`: the part inside it first, then the bands around that.
std::vector<PixelRect> CutAlong(const PixelRect& rect, const PixelRect& cover) {
  const PixelRect inside = Intersection(rect, cover);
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

}  // namespace

Renderer::Renderer(Keeper keeper, Drawing drawing) : keeper_(keeper), drawing_(drawing) {
  using Vertex = DrawList::Vertex;
  glGenVertexArrays(1, &attributes_);
  glBindVertexArray(attributes_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
  glVertexAttribIPointer(3, 1, GL_INT, sizeof(Vertex), Offset(offsetof(Vertex, page)));
  for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(kNight.r, kNight.g, kNight.b, 1);
}

Renderer::~Renderer() {
  glDeleteFramebuffers(1, &picture_);
  glDeleteRenderbuffers(1, &colours_);
  glDeleteRenderbuffers(1, &stencils_);
  glDeleteVertexArrays(1, &attributes_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
  for (const Program& program : programs_) glDeleteProgram(program.id);
}

int Renderer::Uniform(const char* name) const { return glGetUniformLocation(programs_.at(inks_).id, name); }

// Each build of the shader is made when it is first needed, so that the first picture waits for one only, and is
// given the frame's settings when it is first used in the frame.
void Renderer::UseProgram(Inks inks) {
  inks_ = inks;
  Program& program = programs_.at(inks);
  const bool isNew = program.id == 0;
  if (isNew) program.id = LinkProgram(inks);
  glUseProgram(program.id);
  if (isNew) glUniform1i(Uniform("glyphs"), 1);
  if (std::exchange(program.frame, frame_) == frame_) return;
  glUniform1iv(Uniform("layerOfPage"), Textures::kMostPages, layerOfPage_.data());
  glUniform2f(Uniform("halfView"), halfView_.x, halfView_.y);
  glUniformMatrix3fv(Uniform("colorMatrix"), 1, GL_FALSE, colorMatrix_.data());
}

void Renderer::Draw(const DrawList& list, glm::ivec2 pixels, const std::vector<PixelRect>& region) {
  pixels = glm::max(pixels, 1);
  if (keeper_ == Keeper::Window) {
    if (region.empty()) return;
    Prepare(list, pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return Paint(list, region);
  }
  const PixelRect whole{{0, 0}, pixels};
  // A picture of a new size goes straight to the window, and the kept one is painted whole a frame later: readying a
  // framebuffer for the first time takes the software renderer a while, and the first picture should not wait for it.
  if (KeepPicture(pixels)) {
    Prepare(list, pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Paint(list, std::vector{whole});
    keptIsBlank_ = true;
    return;
  }
  if (keptIsBlank_ || !region.empty()) {
    Prepare(list, pixels);
    glBindFramebuffer(GL_FRAMEBUFFER, picture_);
    Paint(list, std::exchange(keptIsBlank_, false) ? std::vector{whole} : region);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, picture_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, pixels.x, pixels.y, 0, 0, pixels.x, pixels.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Prepare(const DrawList& list, glm::ivec2 pixels) {
  // Another renderer may share the context, as in the tests.
  glBindVertexArray(attributes_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  const Vec2 view = list.view.Size();
  layerOfPage_ = textures_.Prepare(list, static_cast<float>(pixels.y) / (view.y * kPixelsPerUnit));
  halfView_ = view / 2.0f;
  colorMatrix_ = list.colorMatrix;
  ++frame_;
  UploadQuads(list);
  glViewport(0, 0, pixels.x, pixels.y);
  viewport_ = pixels;
}

void Renderer::Paint(const DrawList& list, const std::vector<PixelRect>& region) {
  const std::vector<PixelRect> reaches = Reaches(list, viewport_), covers = Covers(list, viewport_);
  std::vector<PixelRect> pieces;
  for (const PixelRect& rect : region)
    std::ranges::copy(CutAlongCovers(list, reaches, covers, rect), std::back_inserter(pieces));
  std::vector<uint32_t> indices;
  std::vector<std::vector<Run>> runs;
  for (const PixelRect& rect : pieces) runs.push_back(IndexQuadsIn(list, reaches, covers, rect, indices));
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
               GL_STREAM_DRAW);
  glEnable(GL_SCISSOR_TEST);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const bool startsCovered =
        std::ranges::any_of(covers, [&](const PixelRect& cover) { return cover.Contains(pieces[i]); });
    Paint(pieces[i], runs[i], startsCovered);
  }
  glDisable(GL_SCISSOR_TEST);
}

// Only the quads that reach into the rectangle are drawn for it: the others would colour nothing under its scissor,
// and the software renderer pays for every triangle that it is given. Under a quad that covers the whole rectangle
// nothing can show, but the masks that later quads are drawn through.
std::vector<Renderer::Run> Renderer::IndexQuadsIn(const DrawList& list, const std::vector<PixelRect>& reaches,
                                                  const std::vector<PixelRect>& covers, const PixelRect& rect,
                                                  std::vector<uint32_t>& indices) const {
  const bool everything = drawing_ == Drawing::Everything;
  uint32_t firstSeen = 0;
  for (uint32_t quad = 0; quad < covers.size(); ++quad) {
    if (covers[quad].Contains(rect)) firstSeen = quad;
  }
  std::vector<Run> runs;
  for (const DrawList::Batch& batch : list.batches) {
    Run run{batch.stencil, static_cast<uint32_t>(indices.size()), 0, everything ? kAllInks : 0};
    int64_t runArea = 0;
    const auto close = [&] {
      run.indexCount = static_cast<uint32_t>(indices.size()) - run.firstIndex;
      if (run.indexCount > 0) runs.push_back(run);
      run = {batch.stencil, static_cast<uint32_t>(indices.size()), 0, everything ? kAllInks : 0};
      runArea = 0;
    };
    for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      if (!everything &&
          (!Overlap(reaches[quad], rect) || (quad < firstSeen && batch.stencil != DrawList::Stencil::Write))) {
        continue;
      }
      const int32_t page = list.vertices[size_t{quad} * 4].page;
      const Inks inks = everything ? kAllInks : page == kGlyphPage ? kGlyphs : page < 0 ? kDiscs : 0;
      // A large quad, or a large run, is drawn apart from quads that need another branch.
      const int64_t area = Intersection(reaches[quad], rect).Area();
      const bool needsMore = (run.inks | inks) != run.inks;
      if (runArea > 0 && inks != run.inks && (area >= kWorthItsOwnRun || (needsMore && runArea >= kWorthItsOwnRun))) {
        close();
      }
      run.inks |= inks;
      runArea += area;
      for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back((quad * 4) + corner);
    }
    close();
  }
  return runs;
}

// A rectangle that opaque quads cover in part is cut along the edges of the cover that hides the most drawing under it,
// so that the covered part can leave that drawing out, and the bands around are cut the same way, a few times over.
std::vector<PixelRect> Renderer::CutAlongCovers(const DrawList& list, const std::vector<PixelRect>& reaches,
                                                const std::vector<PixelRect>& covers, const PixelRect& rect) {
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

// Of the covers that reach into the rectangle without covering it whole, the one that hides the most of the pixels
// that the quads under it would colour there, if that is worth a piece of its own.
std::optional<PixelRect> Renderer::CoverWorthCutting(const DrawList& list, const std::vector<PixelRect>& reaches,
                                                     const std::vector<PixelRect>& covers, const PixelRect& rect) {
  constexpr int64_t kWorthCutting = int64_t{4} * RepaintRegion::kTileSize * RepaintRegion::kTileSize;
  struct Reaching {
    uint32_t quad;
    bool hides, hidable;
  };
  std::vector<Reaching> reaching;
  for (const DrawList::Batch& batch : list.batches) {
    for (uint32_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
      if (!Overlap(reaches[quad], rect)) continue;
      const bool hides = Overlap(covers[quad], rect) && !covers[quad].Contains(rect);
      reaching.push_back({quad, hides, batch.stencil != DrawList::Stencil::Write});
    }
  }
  std::optional<PixelRect> best;
  int64_t mostHidden = kWorthCutting - 1;
  for (size_t i = 0; i < reaching.size(); ++i) {
    if (!reaching[i].hides) continue;
    const PixelRect hiding = Intersection(covers[reaching[i].quad], rect);
    int64_t hidden = 0;
    for (size_t under = 0; under < i; ++under) {
      const PixelRect& reach = reaches[reaching[under].quad];
      if (reaching[under].hidable && Overlap(reach, hiding)) hidden += Intersection(reach, hiding).Area();
    }
    if (hidden > mostHidden) {
      mostHidden = hidden;
      best = hiding;
    }
  }
  return best;
}

std::vector<PixelRect> Renderer::Covers(const DrawList& list, glm::ivec2 pixels) const {
  if (drawing_ == Drawing::Everything) return std::vector<PixelRect>(list.vertices.size() / 4);
  return FindCovers(list, pixels, [this](int page, const Rect& uv) { return textures_.OpaqueInside(page, uv); });
}

// The scissor keeps both the clearing and the drawing inside the rectangle. One that starts under an opaque quad needs
// no clearing of its colours, and one without masks none of its stencil: the software renderer clears by drawing.
void Renderer::Paint(const PixelRect& rect, const std::vector<Run>& runs, bool startsCovered) {
  const glm::ivec2 size = rect.max - rect.min;
  glScissor(rect.min.x, rect.min.y, size.x, size.y);
  UseStencil(DrawList::Stencil::Ignore);
  const bool usesMasks =
      std::ranges::any_of(runs, [](const Run& run) { return run.stencil != DrawList::Stencil::Ignore; });
  const GLbitfield clearing = (startsCovered ? 0 : GL_COLOR_BUFFER_BIT) | (usesMasks ? GL_STENCIL_BUFFER_BIT : 0);
  if (clearing != 0) glClear(clearing);
  for (const Run& run : runs) {
    UseProgram(run.inks);
    UseStencil(run.stencil);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                   Offset(sizeof(uint32_t) * run.firstIndex));
  }
  UseStencil(DrawList::Stencil::Ignore);
}

bool Renderer::KeepPicture(glm::ivec2 pixels) {
  if (picture_ != 0 && pixels == picturePixels_) return false;
  glDeleteFramebuffers(1, &picture_);
  glDeleteRenderbuffers(1, &colours_);
  glDeleteRenderbuffers(1, &stencils_);
  glGenRenderbuffers(1, &colours_);
  glBindRenderbuffer(GL_RENDERBUFFER, colours_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, pixels.x, pixels.y);
  glGenRenderbuffers(1, &stencils_);
  glBindRenderbuffer(GL_RENDERBUFFER, stencils_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, pixels.x, pixels.y);
  glGenFramebuffers(1, &picture_);
  glBindFramebuffer(GL_FRAMEBUFFER, picture_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colours_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencils_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("OpenGL ES 3 cannot keep a picture of the window");
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  picturePixels_ = pixels;
  return true;
}

void Renderer::UploadQuads(const DrawList& list) {
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(list.vertices).size_bytes()), list.vertices.data(),
               GL_STREAM_DRAW);
}

void Renderer::UseStencil(DrawList::Stencil stencil) const {
  using enum DrawList::Stencil;
  const GLboolean paints = stencil == Write ? GL_FALSE : GL_TRUE;
  stencil == Ignore ? glDisable(GL_STENCIL_TEST) : glEnable(GL_STENCIL_TEST);
  glColorMask(paints, paints, paints, paints);
  if (programs_.at(inks_).id != 0) glUniform1i(Uniform("isMask"), stencil == Write ? 1 : 0);
  glStencilFunc(stencil == Write ? GL_ALWAYS : stencil == Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, stencil == Write ? GL_REPLACE : GL_KEEP);
}

Picture Renderer::ReadBack(glm::ivec2 pixels) {
  const ptrdiff_t row = ptrdiff_t{4} * pixels.x;
  Picture picture{pixels, 4, std::vector<uint8_t>(row * pixels.y)};
  glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
  // OpenGL's rows run bottom up.
  for (auto top = picture.bytes.begin(), bottom = picture.bytes.end() - row; top < bottom; top += row, bottom -= row) {
    std::swap_ranges(top, top + row, bottom);
  }
  return picture;
}
