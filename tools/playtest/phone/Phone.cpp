/*
 * Runs the game on simulated time and plays it with touches. Every touch and wait goes through
 * Frames, which advances secondsPlayed_, the clock for all time limits here, so no real time has
 * to pass. Start must come first, since it makes the runtime that Frames drives. Kill ends a run,
 * but the logs, the counts and the repaint watch stay for the next.
 */
#include "tools/playtest/phone/Phone.h"

#include <fstream>

#include "backends/desktop/Offscreen.h"
#include "engine/audio/Audio.h"
#include "engine/storage/Content.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "scenes/AllScenes.h"
#include "tools/playtest/phone/Sight.h"

Phone::Phone() {
  config.dataFolder = folder_ / "data";
  config.contentFolders.insert(config.contentFolders.begin(), folder_ / "content");
  config.syncToDisk = false;
  // The callback holds `this`, so the phone must stay at the same address while it can be called.
  config.log = [this](const Log::Line& line) {
    if (line.level == Log::Level::Exception) exceptions_.push_back(line.text);
    log_.push_back(line);
  };
  services.servicesFolder = folder_ / "services";
}

Phone::~Phone() { Kill(); }

void Phone::Start() {
  Kill();
  runtime_ = std::make_unique<Runtime>(config);
  sandbox_ = std::make_unique<Sandbox>(*runtime_, services);
  Camera::Main().screenSize = screenSize;
  if (!repaintWatch_) repaintWatch_ = RepaintWatch::Make(checkRepaint);
  if (repaintWatch_) repaintWatch_->Restart();
  StartGame();
}

void Phone::Kill() {
  if (!runtime_) return;
  // The clock has to be read while the runtime still exists; the next Start goes on from there.
  config.startTime = Time::Now();
  runtime_.reset();
  sandbox_.reset();
}

void Phone::WriteContent(const std::string& path, const std::string& text) const {
  const std::filesystem::path file = folder_ / "content" / path;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

void Phone::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    if (beforeFrame) beforeFrame();
    runtime_->Frame(frameSeconds);
    secondsPlayed_ += frameSeconds;
    CheckSounds();
    if (repaintWatch_) repaintWatch_->Frame(secondsPlayed_);
    if (afterFrame) afterFrame();
  }
}

// Nobody listens here, but a clip that is missing would stop the real game.
void Phone::CheckSounds() const {
  for (const AudioCommand& command : PerRun<Mixer>().Commands()) {
    if (!command.clip.empty()) Guarded([&] { Content::Locate("audio/" + command.clip + ".ogg"); });
  }
}

void Phone::Advance(float seconds) {
  // The slack absorbs rounding in the sum of frame times, which could otherwise cost an extra
  // frame. At 1/60 s a frame, 0.05 s takes three frames.
  for (const double end = secondsPlayed_ + seconds - 1e-4; secondsPlayed_ < end;) Frames();
}

bool Phone::WaitUntil(const std::function<bool()>& condition, float mostSeconds) {
  // The condition is tested before the first frame and again after the last, so one that already
  // holds costs no frame, even with a limit of zero.
  for (const double end = secondsPlayed_ + mostSeconds; !condition(); Frames()) {
    if (secondsPlayed_ >= end) return false;
  }
  return true;
}

void Phone::Press(Vec2 position, int finger) {
  ++touches_;
  Input::Feed({InputEvent::Kind::Down, finger, position});
  Frames();
}

void Phone::MoveTo(Vec2 position, int finger) {
  Input::Feed({InputEvent::Kind::Move, finger, position});
  Frames();
}

void Phone::Lift(Vec2 position, int finger) {
  Input::Feed({InputEvent::Kind::Up, finger, position});
  Frames();
}

void Phone::Tap(Vec2 position) { Drag({position}); }

void Phone::Drag(const std::vector<Vec2>& path) {
  // An empty path throws here. With a single point the loop is skipped, and the press and the lift
  // in one place make a tap of two frames.
  Press(path.at(0));
  for (size_t i = 1; i < path.size(); ++i) MoveTo(path[i]);
  Lift(path.back());
}

bool Phone::Tap(const Node& node, float mostSeconds) {
  return TapFound([&] { return node; }, mostSeconds);
}

bool Phone::TapText(const std::string& key, float mostSeconds) {
  const auto find = [&] {
    Node found;
    for (const auto& label : Sight::Labels()) {
      // The first label that can be tapped is kept; if there is none, the last match is returned,
      // so that TapFound can still scroll to it.
      if (label->Key() == key && !Sight::CanTap(found)) found = label->Object();
    }
    return found;
  };
  return TapFound(find, mostSeconds);
}

bool Phone::TapFound(const std::function<Node()>& find, float mostSeconds) {
  constexpr float kStill = 4;  // pixels a frame; like a person, wait for a target to stop moving
  for (const double end = secondsPlayed_ + mostSeconds; secondsPlayed_ <= end;) {
    const Node node = find();
    if (!Sight::CanTap(node)) {
      if (Sight::IsShown(node)) ScrollToward(node);
      Frames(3);
      continue;
    }
    const Vec2 before = Sight::PositionOf(node);
    Frames();
    if (!Sight::CanTap(node) || glm::distance(before, Sight::PositionOf(node)) > kStill) continue;
    Tap(Sight::PositionOf(node));
    return true;
  }
  return false;
}

// One slow drag that brings an object in an upright list toward the middle of that list.
void Phone::ScrollToward(const Node& node) {
  const Ref<ScrollView> view = node->GetInParents<ScrollView>();
  if (!view || !view->vertical) return;
  const Vec2 middle = Sight::PositionOf(view->Object());
  const float reach = screenSize.y / 3, distance = middle.y - Sight::PositionOf(node).y;
  // On a screen 1170 high, an object at 100 in a list centred on 585 is 485 away; the drag is cut
  // to 390 and brings it to about 490. It is then 95 off, under the limit of 97.5, so no further
  // drag follows.
  if (std::abs(distance) < screenSize.y / 12 || !Rect{Vec2(0), screenSize}.Contains(middle)) return;
  const Vec2 end = middle + Vec2(0, std::clamp(distance, -reach, reach));
  Press(middle);
  for (int step = 1; step <= 4; ++step) MoveTo(Lerp(middle, end, static_cast<float>(step) / 4));
  Frames(12);  // held still, so that it does not coast on
  Lift(end);
}

// A check that paints each frame shows its own picture, in the one window that can be open.
Picture Phone::Capture() {
  // Lets the watch catch up with what has changed since the last frame. A watch that shows no
  // picture leaves the work to the offscreen renderer below.
  if (repaintWatch_) repaintWatch_->Frame(secondsPlayed_);
  if (const Picture* shown = repaintWatch_ ? repaintWatch_->Shown() : nullptr) return *shown;
  const glm::ivec2 pixels = Camera::Main().screenSize;
  if (offscreen_ && offscreen_->Pixels() != pixels) offscreen_.reset();
  if (!offscreen_) offscreen_ = std::make_unique<Offscreen>(pixels);
  return offscreen_->Capture();
}

void Phone::Screenshot(const std::filesystem::path& png) { Capture().SavePng(png); }

int Phone::Logged(std::string_view text) const {
  // Counts lines, not occurrences: a line that has the text twice counts once, and an empty text
  // matches each line.
  return static_cast<int>(
      std::ranges::count_if(log_, [&](const Log::Line& line) { return line.text.find(text) != std::string::npos; }));
}
