#pragma once

#include "engine/scene/Component.h"

class Canvas;
class Label;

// The reminders button of the settings page. It shows whether they are on, and puts the question to the player.
class NotificationQuestion : public Component {
 public:
  void OnStart() override;

  void Open();
  void Close();
  void OnClick_Answer(bool accepted);

  Ref<Canvas> question;
  Ref<Label> stateText;

 private:
  Routine ShowState();
};
