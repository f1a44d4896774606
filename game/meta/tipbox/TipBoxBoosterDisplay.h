#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/foundation/util/MyTimer.h"

class Label;

// The tip box popup's note of a running free box: what it adds and how long it lasts. It hides itself at the end.
class TipBoxBoosterDisplay : public Component {
 public:
  static std::string GetString(int64_t value) { return TimeText::TwoDigits(value); }

  void OnDisable() override { StopAllRoutines(); }

  void Populate(int percent, MyTimer myTimer);

  Ref<Label> remainText, percentText;

 private:
  Routine UpdateText(MyTimer myTimer);
};
