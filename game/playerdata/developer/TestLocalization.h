#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/playerdata/text/LocalizedArguments.h"

class Label;

// Fills one of the chef's tutorial lines with made-up arguments.
class TestLocalization : public Component {
 public:
  void Test(int variable, const std::string& foodType);
  void TestHappy(int count, const std::string& food);
  void TestSad();

  // Shows some entry of the string tables from the start.
  Ref<Label> tutorialText;

 private:
  LocalizedArguments localizedArguments_;
};
