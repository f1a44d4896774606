#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Label;

// Pages through the chef's dialogue and tutorial lines in each language, to see that they fit.
class DialogLocalizationTest : public Component {
 public:
  void OnStart() override;

  void OnClick_Left();
  void OnClick_Right();
  // Unlike the player's button, this one remembers nothing.
  void OnClick_Language();

  std::vector<std::string> dialogList;
  Ref<Label> dialogText, currentKeyText, localeText;

 private:
  void Show(size_t index);

  size_t currentIndex_ = 0;
};
