#pragma once

#include "engine/scene/Component.h"

// Runs the intro scene. After a short wait it sends a player who has not finished a level yet straight into level 1,
// as long as they have a heart, and everybody else to the main menu.
class IntroMenu : public Component {
 public:
  float fakeWaitTime = 0;

  void OnStart() override;

 private:
  Routine ReportScreen();
  Routine Leave();
};
