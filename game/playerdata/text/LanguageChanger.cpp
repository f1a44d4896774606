/*
 * Keeps the active locale and the stored one in step. The choice is stored as the locale itself
 * and not as its index, so it does not depend on the order of the list.
 */
#include "game/playerdata/text/LanguageChanger.h"

#include "engine/localization/Localization.h"
#include "engine/storage/Prefs.h"
#include "game/playerdata/PlayerPrefKey.h"

using PlayerPrefKey::SELECTED_LOCALE;

void LanguageChanger::SelectStoredLocale() { Localization::SetLocale(Prefs::GetText(SELECTED_LOCALE)); }

void LanguageChanger::LocaleSelected(size_t index) {
  Localization::SetLocale(Localization::Locales().at(index));
  Prefs::SetText(SELECTED_LOCALE, Localization::Locale());
  Prefs::Flush();
}

void LanguageChanger::OnStart() {
  if (!Prefs::Has(SELECTED_LOCALE)) Prefs::SetText(SELECTED_LOCALE, Localization::Locale());
}

size_t LanguageChanger::NextIndex() {
  const auto& locales = Localization::Locales();
  const size_t current = std::ranges::find(locales, Localization::Locale()) - locales.begin();
  // Wraps around: with three locales, index 2 leads back to 0.
  return (current + 1) % locales.size();
}
