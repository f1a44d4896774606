/*
 * Feeds touches to a bare runtime, turning design pixels into world units and then into screen
 * positions through the main camera. Each event is followed by a frame, so a press, its moves and
 * its release are handled in separate frames.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Input.h"
#include "tests/support/EngineTest.h"

// A bare run that is touched in design pixels from the centre, as screens are laid out.
class UiTest : public EngineTest {
 protected:
  using Kind = InputEvent::Kind;

  static Vec2 OnScreen(Vec2 design) { return Camera::Main().WorldToScreen(design / kPixelsPerUnit); }

  Node SpawnCanvas(const Builder& build, int order = 0) {
    Node canvas;
    // The builder runs inside Spawn and fills the outer variable, which is then returned.
    Spawn([&](Node root) { build(canvas = AddCanvas(root, "Canvas", order)); });
    Frames();
    return canvas;
  }

  void Touch(Kind kind, Vec2 design, int finger = 0) {
    Input::Feed({.kind = kind, .finger = finger, .position = OnScreen(design)});
    Frames();
  }

  void Tap(Vec2 design) {
    Touch(Kind::Down, design);
    Touch(Kind::Up, design);
  }

  // Leaves the finger down.
  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    Touch(Kind::Down, from);
    for (int i = 1; i <= frames; ++i) {
      // Steps are even and end exactly on the target: 0 to 100 in ten frames touches 10, 20 and so
      // on to 100.
      Touch(Kind::Move, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    }
  }

  void Swipe(Vec2 from, Vec2 to, int frames = 10) {
    Drag(from, to, frames);
    Touch(Kind::Up, to);
  }
};

MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 0.6f && std::abs(arg.y - y) < 0.6f; }
