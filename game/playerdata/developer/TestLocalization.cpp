/*
 * Shows tutorial lines with sample arguments. The arguments stay in the component between calls,
 * so TestSad uses whatever Test or TestHappy stored last.
 */
#include "game/playerdata/developer/TestLocalization.h"

#include "engine/ui/Label.h"
#include "game/level/chef/DumoTutorialLocalizeStringData.h"

void TestLocalization::Test(int variable, const std::string& foodType) {
  localizedArguments_.count = variable;
  localizedArguments_.foodtype = foodType;
  tutorialText->SetKey(tutorialText->Key(), localizedArguments_);
}

void TestLocalization::TestHappy(int count, const std::string& food) {
  // The key goes in first, because Test reads it back from the label and sets it again with the
  // arguments.
  tutorialText->SetKey(DumoTutorialLocalizeStringData().firstPlayEnterLevel);
  Test(count, food);
}

void TestLocalization::TestSad() {
  tutorialText->SetKey(DumoTutorialLocalizeStringData().completeYourGoals, localizedArguments_);
}
