#pragma once

#include "engine/scene/Component.h"
#include "game/foundation/util/MyTimer.h"

class Button;
class Image;
class Label;

// The hearts in the main menu's header: the count with its refill countdown, or the infinite sign with the time left.
class HeartController : public Component {
 public:
  static std::string GetStringFormat(int64_t value) { return TimeText::TwoDigits(value); }

  void OnEnable() override;
  // The arrival is announced only once the loading screen has faded, and the header shows through it before that.
  void OnStart() override { UpdateHeartText(); }
  void OnDisable() override;

  void UpdateHeartText();
  void OnClick_Heart();

  Ref<Label> heartAmount, counterText, fullText;
  // Holds the count.
  Node areaText;
  Ref<Image> infiniteImage, plusImage;
  Ref<Button> heartButton;

 private:
  Routine DisplayTimer(MyTimer timer);
};
