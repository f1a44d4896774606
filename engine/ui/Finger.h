#pragma once

#include "engine/ui/Handlers.h"

// One finger from going down to being lifted: what it pressed, what it is over and what it drags.
class Finger {
 public:
  void Press(int id, Vec2 screen);
  void MoveTo(Vec2 screen);
  // Once a frame, so that what is dragged follows at one pace however often the device reports.
  void ContinueDrag() const;
  void Lift();
  // Ends the press without a click.
  void Cancel();

 private:
  void OfferDrag();
  void Sweep(Vec2 from);
  void Hover(Handlers under);

  PointerEvent event_;
  Node hit_;
  Handlers pressed_, hovered_, dragged_;
  bool isDragging_ = false;
};
