#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/sandbox/Sandbox.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Scenes.h"
#include "tools/playtest/phone/RepaintCheck.h"
#include "tools/playtest/phone/TempFolder.h"

class Offscreen;
struct Picture;

// The whole game with no window: the real scenes and the sandbox services on a manual clock, played by touches. Its
// files lie in a temporary folder and outlast restarts.
class Phone {
 public:
  Phone();
  ~Phone();

  // Both are read at each Start.
  RuntimeConfig config;
  SandboxConfig services;
  Vec2 screenSize{540, 1170};
  float frameSeconds = 1.0f / 60;
  // Called around every frame.
  std::function<void()> beforeFrame, afterFrame;
  // How every frame's repaint is checked, as the first Start finds it; the findings add up over all runs.
  RepaintCheck checkRepaint = RepaintCheck::None;

  // Kills the game if it runs, and launches it; the wall clock goes on. No frame has run yet when this returns.
  void Start();
  void Kill();
  bool IsRunning() const { return runtime_ != nullptr; }
  Sandbox& Services() { return *sandbox_; }
  // Lays a file over the game's content. Each file is read once a run.
  void WriteContent(const std::string& path, const std::string& text) const;

  void Frames(int count = 1);
  void Advance(float seconds);
  // Runs frames until the condition holds, and answers whether it came to.
  bool WaitUntil(const std::function<bool()>& condition, float mostSeconds = 30);

  // Touches at screen positions; each takes one frame.
  void Press(Vec2 position, int finger = 0);
  void MoveTo(Vec2 position, int finger = 0);
  void Lift(Vec2 position, int finger = 0);
  void Tap(Vec2 position);
  void Drag(const std::vector<Vec2>& path);
  // Waits for the object to come into reach, scrolling to it if need be, and taps it. Answers false when it stays
  // hidden, covered or switched off.
  bool Tap(const Node& node, float mostSeconds = 3);
  // The same for whatever shows that entry of the string tables.
  bool TapText(const std::string& key, float mostSeconds = 3);

  Picture Capture();
  void Screenshot(const std::filesystem::path& png);

  // Over all runs so far.
  const std::vector<std::string>& Exceptions() const { return exceptions_; }
  int Logged(std::string_view text) const;
  const std::vector<Log::Line>& LogLines() const { return log_; }
  void ClearLog() { log_.clear(); }
  int Touches() const { return touches_; }
  RepaintFindings RepaintFound() const { return repaintWatch_ ? repaintWatch_->Found() : RepaintFindings(); }
  double SecondsPlayed() const { return secondsPlayed_; }

 private:
  bool TapFound(const std::function<Node()>& find, float mostSeconds);
  void ScrollToward(const Node& node);
  void CheckSounds() const;

  TempFolder folder_;
  std::vector<std::string> exceptions_;
  std::vector<Log::Line> log_;
  std::unique_ptr<Sandbox> sandbox_;
  std::unique_ptr<Runtime> runtime_;
  std::unique_ptr<Offscreen> offscreen_;
  std::unique_ptr<RepaintWatch> repaintWatch_;
  int touches_ = 0;
  double secondsPlayed_ = 0;
};
