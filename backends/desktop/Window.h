#pragma once

#include <memory>
#include <string>
#include <utility>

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
  void Present();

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
  bool damaged_ = true;
};
