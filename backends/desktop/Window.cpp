/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into the game's input and
 * puts finished frames on show. The constructors start SDL's video through Video, then Open makes
 * the window and its context, which are torn down in reverse order. PumpEvents drains the queue
 * through Handle, which feeds Input or raises damaged_ and backBufferLost_ for the Take methods to
 * report and clear.
 */
#include "backends/desktop/Window.h"

#include <stdexcept>

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"

namespace {

constexpr int kMouseFinger = -1;
constexpr float kShareOfDisplay = 0.92f;

glm::ivec2 FittingSize() {
  SDL_Rect display{0, 0, 1280, 960};
  SDL_GetDisplayUsableBounds(0, &display);
  // How many times the design fits each way; the tighter way rules, and 1 is the limit. With 1.5
  // across and 0.8 down, the window opens at 0.8 of the design size.
  const Vec2 room = Vec2(display.w, display.h) * kShareOfDisplay / kDesignSize;
  return kDesignSize * std::min({room.x, room.y, 1.0f});
}

void FeedTouch(InputEvent::Kind kind, const SDL_TouchFingerEvent& touch, Vec2 pixels) {
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;  // a trackpad moves the mouse instead
  // SDL gives touch positions as shares of the window, from 0 to 1. The mask keeps finger ids from
  // being negative, so none can equal kMouseFinger.
  Input::Feed({kind, static_cast<int>(touch.fingerId & INT32_MAX), Vec2(touch.x, touch.y) * pixels});
}

// A graphics driver that is unloaded leaves its tables behind, and the leak checker would blame the game for them.
void KeepLibrariesLoaded() {
  // RTLD_NOLOAD loads nothing new and RTLD_NODELETE pins what is already there, so this has to run
  // after the context has brought the driver in. Returning 0 goes on to the next library.
  const auto keep = [](dl_phdr_info* library, size_t, void*) {
    dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
  };
  if constexpr (__has_feature(address_sanitizer)) dl_iterate_phdr(keep, nullptr);
}

}  // namespace

Window::Video::Video(bool offscreen) {
  if (offscreen) {
    // Override priority beats even the SDL_VIDEODRIVER environment variable, which the branch
    // below respects.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
    // Left alone, SDL would settle for a window that nobody can see.
    const bool hasX11 = SDL_getenv("DISPLAY"), hasWayland = SDL_getenv("WAYLAND_DISPLAY");
    if (!hasX11 && !hasWayland) throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // SDL tries the names in order: with both servers present, Wayland comes first and X11 is the
    // fallback.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !hasWayland ? "x11" : hasX11 ? "wayland,x11" : "wayland");
  }
  // Otherwise SDL would also send touches as mouse events, and one tap would arrive as two
  // fingers.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(std::string("no display: ") + SDL_GetError());
}

// SDL_Quit ends every subsystem, however many Videos exist, so ShowError, which makes one of its
// own, must not run while a Window is alive.
Window::Video::~Video() { SDL_Quit(); }

Window::Window(const std::string& title) : video_(false) {
  Open(title, FittingSize(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_SetWindowMinimumSize(window_.get(), 180, 320);
  // With no swap nothing waits for the display, and the frame loop's own sleep paces it.
  copy_ = BackBufferCopy::Find();
  if (!ShowsParts()) SDL_GL_SetSwapInterval(1);
}

Window::Window(glm::ivec2 offscreenPixels) : video_(true) { Open("", offscreenPixels, SDL_WINDOW_HIDDEN); }

void Window::Open(const std::string& title, glm::ivec2 size, uint32_t flags) {
  // The attributes must be set before the window is made, as SDL chooses its pixel format then.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        flags | SDL_WINDOW_OPENGL);
  // Owned from here on, so the throw below still destroys the window.
  if (window) window_.reset(window, SDL_DestroyWindow);
  SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
  if (!context) throw std::runtime_error(std::string("no OpenGL ES 3: ") + SDL_GetError());
  context_.reset(context, SDL_GL_DeleteContext);
  KeepLibrariesLoaded();
}

void Window::PumpEvents() {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
  // Read after the events, so that a resize counts in the same frame. The floor of 1 keeps a size
  // of zero from reaching the camera.
  Camera::Main().screenSize = glm::max(Pixels(), 1);
}

void Window::Handle(const SDL_Event& event) {
  using enum InputEvent::Kind;
  switch (event.type) {
    case SDL_QUIT:
      return Runtime::Current().Quit();
    case SDL_WINDOWEVENT:
      damaged_ = true;
      // A kept back buffer keeps its size until the next swap, so a window of a new size is given one at once.
      if (copy_ && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SDL_GL_SwapWindow(window_.get());
        backBufferLost_ = true;
      }
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return Input::Feed(
          {event.type == SDL_MOUSEBUTTONDOWN ? Down : Up, kMouseFinger, MouseToScreen(event.button.x, event.button.y)});
    case SDL_MOUSEMOTION:
      // Moves count only while the left button is held, like a finger on glass; hovering is
      // dropped.
      if ((event.motion.state & SDL_BUTTON_LMASK) == 0) return;
      return Input::Feed({Move, kMouseFinger, MouseToScreen(event.motion.x, event.motion.y)});
    case SDL_MOUSEWHEEL:
      return Input::Feed({Wheel, kMouseFinger, MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                          Vec2(event.wheel.preciseX, event.wheel.preciseY)});
    case SDL_FINGERDOWN:
      return FeedTouch(Down, event.tfinger, Pixels());
    case SDL_FINGERMOTION:
      return FeedTouch(Move, event.tfinger, Pixels());
    case SDL_FINGERUP:
      return FeedTouch(Up, event.tfinger, Pixels());
    case SDL_KEYDOWN:
      if (event.key.repeat == 0) Input::Feed({.kind = Key, .key = SDL_GetKeyName(event.key.keysym.sym)});
      return;
    default:
      return;
  }
}

// On a high-density display the mouse moves in points, each of several pixels.
Vec2 Window::MouseToScreen(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  // In a window 400 points and 800 pixels wide, x = 100 becomes 200. The floor of 1 avoids
  // dividing by zero.
  return Vec2(x, y) * Vec2(Pixels()) / Vec2(glm::max(points, 1));
}

glm::ivec2 Window::Pixels() const {
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
  return pixels;
}

bool Window::IsMinimised() const {
  // The offscreen window is made hidden, so it answers true as well.
  return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

void Window::Present(const std::vector<PixelRect>& parts) {
  if (!copy_) return SDL_GL_SwapWindow(window_.get());
  for (const PixelRect& part : parts) (*copy_)(part);
}

void Window::ShowError(const std::string& title, const std::string& message) {
  try {
    const Video video(false);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
  } catch (const std::runtime_error& error) {
    Log::Info("No window for the message, which the terminal has: {}", error.what());
  }
}

std::string Window::SystemLocale() {
  // SDL hands over one allocation, or null, that ends in an entry without a language. Only the
  // first preference is used.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
  return locales && locales->language ? locales->language : "";
}

void Window::CopyToClipboard(const std::string& text) { SDL_SetClipboardText(text.c_str()); }

void Window::OpenAddress(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Window => Cannot open {}: {}", address, SDL_GetError());
}
