#include "backends/desktop/Renderer.h"

#include <array>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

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

// The colour matrix is linear, so applying it to each quad gives the same picture as a pass over the whole.
constexpr const char* kFragmentShader = R"(#version 300 es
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
  } else if (layer == -1.0) {
    ink = texture(glyphs, texel, kSharpen).rrrr;
  } else {
    float edge = max(length(vec4(dFdx(texel), dFdy(texel))), 1e-5);
    ink = vec4(clamp((1.0 - length(texel)) / edge, 0.0, 1.0));
  }
  if (isMask && ink.a < 0.5) discard;
  ink *= tint;
  pixel = vec4(ink.rgb * colorMatrix, ink.a);
})";

constexpr Color kNight = Color::Hex(0x2B1B3D);

GLuint LinkProgram() {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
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

}  // namespace

Renderer::Renderer(Keeper keeper) : keeper_(keeper), program_(LinkProgram()) {
  using Vertex = DrawList::Vertex;
  glUseProgram(program_);
  glUniform1i(Uniform("glyphs"), 1);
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
  glDeleteProgram(program_);
}

int Renderer::Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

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
    Paint(list, whole);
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
  glUseProgram(program_);
  glBindVertexArray(attributes_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  const Vec2 view = list.view.Size();
  const auto layers = textures_.Prepare(list, static_cast<float>(pixels.y) / (view.y * kPixelsPerUnit));
  glUniform1iv(Uniform("layerOfPage"), Textures::kMostPages, layers.data());
  glUniform2f(Uniform("halfView"), view.x / 2, view.y / 2);
  glUniformMatrix3fv(Uniform("colorMatrix"), 1, GL_FALSE, list.colorMatrix.data());
  UploadQuads(list);
  glViewport(0, 0, pixels.x, pixels.y);
}

void Renderer::Paint(const DrawList& list, const std::vector<PixelRect>& region) const {
  glEnable(GL_SCISSOR_TEST);
  for (const PixelRect& rect : region) Paint(list, rect);
  glDisable(GL_SCISSOR_TEST);
}

// The scissor keeps both the clearing and the drawing inside the rectangle.
void Renderer::Paint(const DrawList& list, const PixelRect& rect) const {
  const glm::ivec2 size = rect.max - rect.min;
  glScissor(rect.min.x, rect.min.y, size.x, size.y);
  UseStencil(DrawList::Stencil::Ignore);
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  for (const DrawList::Batch& batch : list.batches) {
    UseStencil(batch.stencil);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.quadCount * 6), GL_UNSIGNED_INT,
                   Offset(sizeof(uint32_t) * 6 * batch.firstQuad));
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
  if (list.vertices.size() / 4 <= indexedQuads_) return;
  indexedQuads_ = list.vertices.size() / 2;  // with room to grow
  std::vector<uint32_t> indices;
  for (uint32_t quad = 0; quad < indexedQuads_; ++quad) {
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(quad * 4 + corner);
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()), indices.data(),
               GL_STATIC_DRAW);
}

void Renderer::UseStencil(DrawList::Stencil stencil) const {
  using enum DrawList::Stencil;
  const GLboolean paints = stencil == Write ? GL_FALSE : GL_TRUE;
  stencil == Ignore ? glDisable(GL_STENCIL_TEST) : glEnable(GL_STENCIL_TEST);
  glColorMask(paints, paints, paints, paints);
  glUniform1i(Uniform("isMask"), stencil == Write ? 1 : 0);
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
