#include "backends/desktop/BackBufferCopy.h"

#include <cstring>

#include <SDL.h>
#include <dlfcn.h>

namespace {

constexpr int kGlxScreen = 0x800C;

// The GLX entry points in the library that SDL loaded for its context; none when SDL chose EGL, for then that
// library is not loaded at all.
template <typename Function>
Function Glx(void* library, const char* name) {
  return reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

std::optional<BackBufferCopy> BackBufferCopy::Find() {
  void* library = dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD);
  if (!library) return std::nullopt;
  const auto currentContext = Glx<void* (*)()>(library, "glXGetCurrentContext");
  const auto currentDisplay = Glx<void* (*)()>(library, "glXGetCurrentDisplay");
  const auto currentDrawable = Glx<unsigned long (*)()>(library, "glXGetCurrentDrawable");
  const auto queryContext = Glx<int (*)(void*, void*, int, int*)>(library, "glXQueryContext");
  const auto extensions = Glx<const char* (*)(void*, int)>(library, "glXQueryExtensionsString");
  dlclose(library);  // SDL keeps it loaded
  if (!currentContext || !currentDisplay || !currentDrawable || !queryContext || !extensions) return std::nullopt;

  void* const context = currentContext();
  BackBufferCopy copy;
  copy.display_ = currentDisplay();
  copy.drawable_ = currentDrawable();
  int screen = 0;
  if (!context || !copy.display_ || copy.drawable_ == 0 || queryContext(copy.display_, context, kGlxScreen, &screen)) {
    return std::nullopt;
  }
  const char* offered = extensions(copy.display_, screen);
  if (!offered || !std::strstr(offered, "GLX_MESA_copy_sub_buffer")) return std::nullopt;
  copy.copy_ = reinterpret_cast<CopyFunction>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  if (!copy.copy_) return std::nullopt;
  return copy;
}

// GLX counts from the lower left, as the rectangle does.
void BackBufferCopy::operator()(const PixelRect& rect) const {
  const glm::ivec2 size = rect.max - rect.min;
  copy_(display_, drawable_, rect.min.x, rect.min.y, size.x, size.y);
}
