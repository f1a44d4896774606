/*
 * Carries out repaint plans with OpenGL ES. Draw chooses between the window and the kept
 * framebuffer, Prepare uploads the quads and gathers the frame's settings, and Paint works through
 * the plan's pieces, each run choosing its shader and stencil mode. Prepare has to come before
 * Paint, which relies on its viewport, textures and frame number. The current program is tracked
 * in `inks_`, which the uniform lookups depend on.
 */
#include "backends/desktop/Renderer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

#include "backends/desktop/SpriteShader.h"
#include "engine/render/FindCovers.h"

namespace {

constexpr Color kNight = Color::Hex(0x2B1B3D);

// OpenGL takes offsets into a buffer as pointers.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }  // NOLINT(performance-no-int-to-ptr)

}  // namespace

Renderer::Renderer(Keeper keeper, Drawing drawing) : keeper_(keeper), drawing_(drawing) {
  using Vertex = DrawList::Vertex;
  glGenVertexArrays(1, &attributes_);
  // The vertex array remembers the index buffer bound while it is current, so it is bound first.
  // It does not remember the GL_ARRAY_BUFFER binding, which is why Prepare binds `vertices_`
  // again.
  glBindVertexArray(attributes_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
  // Normalised, so a byte of 255 reaches the shader as 1.0; the page below goes through the
  // integer call and stays a whole number.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
  glVertexAttribIPointer(3, 1, GL_INT, sizeof(Vertex), Offset(offsetof(Vertex, page)));
  for (GLuint attribute = 0; attribute < 4; ++attribute) glEnableVertexAttribArray(attribute);
  glEnable(GL_BLEND);
  // Blends colours already multiplied by their alpha: at alpha 1 the source replaces what is
  // there, at alpha 0 its colour is added.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glClearColor(kNight.r, kNight.g, kNight.b, 1);
}

// Needs the context still current. OpenGL ignores the name 0, so a framebuffer or program that was
// never made needs no check.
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
void Renderer::UseProgram(RepaintPlan::Inks inks) {
  inks_ = inks;
  Program& program = programs_.at(inks);
  const bool isNew = program.id == 0;
  if (isNew) program.id = LinkSpriteShader(inks);
  glUseProgram(program.id);
  if (isNew) glUniform1i(Uniform("glyphs"), 1);
  // Prepare raises `frame_` to 1 or more before anything is painted, so a new program, whose frame
  // is 0, is given its settings at once. Later runs in the same frame find the numbers equal and
  // return here.
  if (std::exchange(program.frame, frame_) == frame_) return;
  glUniform1iv(Uniform("layerOfPage"), Textures::kMostPages, layerOfPage_.data());
  glUniform2f(Uniform("halfView"), halfView_.x, halfView_.y);
  glUniformMatrix3fv(Uniform("colorMatrix"), 1, GL_FALSE, colorMatrix_.data());
}

void Renderer::Draw(const DrawList& list, glm::ivec2 pixels, const std::vector<PixelRect>& region) {
  // A framebuffer with an attachment of zero width or height would be incomplete.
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
    // Only the window was painted, so the next Draw must fill the framebuffer whole, whatever
    // region it is given.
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
  // A blit obeys the scissor of the framebuffer it draws to, so this relies on Paint having turned
  // the scissor test off.
  glBlitFramebuffer(0, 0, pixels.x, pixels.y, 0, 0, pixels.x, pixels.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Renderer::Prepare(const DrawList& list, glm::ivec2 pixels) {
  // Another renderer may share the context, as in the tests.
  glBindVertexArray(attributes_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  const Vec2 view = list.view.Size();
  // The scale is window pixels per picture pixel: a view 10 units high at 100 pixels per unit,
  // shown 500 pixels high, gives 0.5.
  layerOfPage_ = textures_.Prepare(list, static_cast<float>(pixels.y) / (view.y * kPixelsPerUnit));
  halfView_ = view / 2.0f;
  colorMatrix_ = list.colorMatrix;
  // Makes the settings held by each program out of date, so UseProgram sends them again at its
  // first use in this frame.
  ++frame_;
  UploadQuads(list);
  glViewport(0, 0, pixels.x, pixels.y);
  viewport_ = pixels;
}

void Renderer::Paint(const DrawList& list, const std::vector<PixelRect>& region) {
  const RepaintPlan plan = PlanRepaint(list, viewport_, Covers(list, viewport_), region, drawing_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(plan.indices).size_bytes()),
               plan.indices.data(), GL_STREAM_DRAW);
  glEnable(GL_SCISSOR_TEST);
  for (const RepaintPlan::Piece& piece : plan.pieces) Paint(piece);
  glDisable(GL_SCISSOR_TEST);
}

std::vector<PixelRect> Renderer::Covers(const DrawList& list, glm::ivec2 pixels) const {
  // One entry for each quad of four vertices, so that the list still lines up with the quads: 8
  // vertices give 2 entries.
  if (drawing_ == Drawing::Everything) return std::vector<PixelRect>(list.vertices.size() / 4);
  return FindCovers(list, pixels, [this](int page, const Rect& uv) { return textures_.OpaqueInside(page, uv); });
}

// The scissor keeps both the clearing and the drawing inside the piece. The software renderer clears by drawing, so a
// piece clears only what the plan says it needs.
void Renderer::Paint(const RepaintPlan::Piece& piece) {
  const glm::ivec2 size = piece.rect.max - piece.rect.min;
  glScissor(piece.rect.min.x, piece.rect.min.y, size.x, size.y);
  // Clearing obeys the colour mask, so colour writes must be on before glClear.
  UseStencil(DrawList::Stencil::Ignore);
  const GLbitfield clearing =
      (piece.startsCovered ? 0 : GL_COLOR_BUFFER_BIT) | (piece.UsesMasks() ? GL_STENCIL_BUFFER_BIT : 0);
  if (clearing != 0) glClear(clearing);
  for (const RepaintPlan::Run& run : piece.runs) {
    UseProgram(run.inks);
    UseStencil(run.stencil);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                   Offset(sizeof(uint32_t) * run.firstIndex));
  }
  // A last run that wrote a mask would otherwise leave colour writes off for whatever is drawn
  // next.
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
  // Noted only after the check, so that a failed attempt is not taken for a finished picture of
  // this size.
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
  // The first piece calls this before any program exists, when there is nothing to set the uniform
  // in. For a run, UseProgram comes first, so the value reaches the program that draws it.
  if (programs_.at(inks_).id != 0) glUniform1i(Uniform("isMask"), stencil == Write ? 1 : 0);
  // Write stores 1 wherever its fragments land, without painting colour. Inside then passes where
  // the lowest stencil bit is 1, and the remaining masked mode where it is 0.
  glStencilFunc(stencil == Write ? GL_ALWAYS : stencil == Inside ? GL_EQUAL : GL_NOTEQUAL, 1, 1);
  glStencilOp(GL_KEEP, GL_KEEP, stencil == Write ? GL_REPLACE : GL_KEEP);
}

Picture Renderer::ReadBack(glm::ivec2 pixels) {
  // Reads the framebuffer bound now, which after Draw is the window's, so it must run before the
  // buffers are swapped. Four bytes a pixel also fit OpenGL's default row alignment of 4 at any
  // width.
  const ptrdiff_t row = ptrdiff_t{4} * pixels.x;
  Picture picture{pixels, 4, std::vector<uint8_t>(row * pixels.y)};
  glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.bytes.data());
  // OpenGL's rows run bottom up.
  for (auto top = picture.bytes.begin(), bottom = picture.bytes.end() - row; top < bottom; top += row, bottom -= row) {
    std::swap_ranges(top, top + row, bottom);
  }
  return picture;
}
