/*
 * Turns one finger's positions into pointer messages. Press fixes what was hit; MoveTo then offers
 * a drag or sweeps the hover along the way, and once a drag has begun the hover stays put until
 * Cancel. Lift ends the press through Cancel and adds a click if the finger is still over the
 * pressed object. Nothing clears isDragging_ or dragged_, so each press needs a fresh Finger.
 */
#include "engine/ui/Finger.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/TouchMap.h"

namespace {

// Both in world units.
constexpr float kDragThreshold = 22 / kPixelsPerUnit;
constexpr float kSweepStep = 0.1f;
constexpr float kMostSweepSteps = 1000;

float WorldDistance(Vec2 from, Vec2 to) {
  return glm::distance(Camera::Main().ScreenToWorld(from), Camera::Main().ScreenToWorld(to));
}

}  // namespace

void Finger::Press(int id, Vec2 screen) {
  event_ = {.finger = id, .position = screen, .pressPosition = screen};
  hit_ = HitTest::At(screen);
  // The pressed object counts as hovered from the start and gets no enter message for it.
  hovered_ = pressed_ = Handlers::OfPressOn(hit_);
  pressed_.Send(&PointerHandler::HandlePointerDown, event_);
}

void Finger::MoveTo(Vec2 screen) {
  const Vec2 from = std::exchange(event_.position, screen);
  if (from == screen) return;
  if (!isDragging_ && WorldDistance(event_.pressPosition, screen) > kDragThreshold) OfferDrag();
  if (!isDragging_) Sweep(from);
}

void Finger::OfferDrag() {
  // Starts from what the press hit, not from what lies under the finger now.
  dragged_ = Handlers::Above(hit_, [this](PointerHandler& handler) { return handler.TakesDrag(event_); });
  if (!dragged_.Object()) return;
  isDragging_ = true;
  if (dragged_.Object() != pressed_.Object()) {
    // Cleared as well, so that Cancel does not send a second release.
    std::exchange(pressed_, {}).Send(&PointerHandler::HandlePointerUp, event_);
  }
  dragged_.Send(&PointerHandler::HandleBeginDrag, event_);
}

// Visits the whole way since the last report, so that a fast finger skips nothing.
void Finger::Sweep(Vec2 from) {
  const TouchMap map;
  const Vec2 to = event_.position;
  // A distance of 0.35 gives 3 + 1 = 4 steps; the cap allows at most 1001.
  const int steps = static_cast<int>(std::min(kMostSweepSteps, WorldDistance(from, to) / kSweepStep)) + 1;
  Node lastHit;
  for (int step = 1; step <= steps; ++step) {
    event_.position = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
    const Node hit = map.At(Camera::Main().ScreenToWorld(event_.position));
    // The first step always counts: over nothing, the hit equals the empty lastHit, and the exit
    // would be missed.
    if (step == 1 || hit != lastHit) Hover(Handlers::Above(hit));
    lastHit = hit;
  }
}

void Finger::Hover(Handlers under) {
  if (under.Object() == hovered_.Object()) return;
  std::exchange(hovered_, std::move(under)).Send(&PointerHandler::HandlePointerExit, event_);
  hovered_.Send(&PointerHandler::HandlePointerEnter, event_);
}

void Finger::ContinueDrag() const { dragged_.Send(&PointerHandler::HandleDrag, event_); }

void Finger::Lift() {
  // Asked anew, for a popup may have opened over a finger that rests.
  const bool clicks =
      !isDragging_ && pressed_.Object() && Handlers::Above(HitTest::At(event_.position)).Object() == pressed_.Object();
  // Cancel leaves pressed_ set, so the click can follow the release.
  Cancel();
  if (clicks) pressed_.Send(&PointerHandler::HandleClick, event_);
}

void Finger::Cancel() {
  // Brings what is dragged to the last position before its drag ends.
  ContinueDrag();
  pressed_.Send(&PointerHandler::HandlePointerUp, event_);
  dragged_.Send(&PointerHandler::HandleEndDrag, event_);
  Hover({});
}
