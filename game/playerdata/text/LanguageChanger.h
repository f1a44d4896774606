#pragma once

#include "engine/scene/Component.h"

// The language button: each tap selects the next language, and the choice is remembered.
class LanguageChanger : public Component {
 public:
  // At the game's start. Without a stored choice the system's language stays.
  static void SelectStoredLocale();
  // The place among the locales of the one that follows the selected one.
  static size_t NextIndex();
  static void LocaleSelected(size_t index);

  void OnStart() override;
  void OnClick_LanguageChange() { LocaleSelected(NextIndex()); }
};
