#include "backends/desktop/SpriteShader.h"

#include <stdexcept>
#include <string>
#include <utility>

#include <GLES3/gl3.h>
#include <fmt/format.h>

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

}  // namespace

unsigned LinkSpriteShader(RepaintPlan::Inks inks) {
  const std::string fragment =
      fmt::format("#version 300 es\n#define HAS_GLYPHS {}\n#define HAS_DISCS {}\n{}",
                  (inks & RepaintPlan::kGlyphs) ? 1 : 0, (inks & RepaintPlan::kDiscs) ? 1 : 0, kFragmentShader);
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
