#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backends/desktop/BackBufferCopy.h"
#include "engine/core/Math.h"

struct SDL_Window;
union SDL_Event;

// The game's window with its OpenGL ES context, and the source of its input. Making one throws when there is no
// display or no OpenGL ES 3.
class Window {
 public:
  // A portrait window that fits the display.
  explicit Window(const std::string& title);
  // A surface of that many pixels that needs no display.
  explicit Window(glm::ivec2 offscreenPixels);

  // Feeds the player's input to the current run, and ends it when the window is closed.
  void PumpEvents();
  glm::ivec2 Pixels() const;
  bool IsMinimised() const;
  // Whether the picture on show has been lost since the last call.
  bool TakeDamage() { return std::exchange(damaged_, false); }
  // Whether the back buffer is kept and shown a part at a time. Otherwise showing it swaps it whole, and what it
  // holds afterwards is lost.
  bool ShowsParts() const { return copy_.has_value(); }
  // Whether the kept back buffer has been replaced, with nothing in it, since the last call.
  bool TakeNewBackBuffer() { return std::exchange(backBufferLost_, false); }
  // Shows those parts of the back buffer, or all of it when the window cannot show parts.
  void Present(const std::vector<PixelRect>& parts);

  // A small window that tells of a failure and waits to be dismissed, for a player who started the game from an icon
  // and sees no terminal. Without a display it shows nothing.
  static void ShowError(const std::string& title, const std::string& message);

  static std::string SystemLocale();
  static void CopyToClipboard(const std::string& text);
  static void OpenAddress(const std::string& address);

 private:
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
  };

  void Open(const std::string& title, glm::ivec2 size, uint32_t flags);
  void Handle(const SDL_Event& event);
  Vec2 MouseToScreen(int x, int y) const;

  Video video_;
  std::shared_ptr<SDL_Window> window_;
  std::shared_ptr<void> context_;
  std::optional<BackBufferCopy> copy_;
  bool damaged_ = true, backBufferLost_ = false;
};
