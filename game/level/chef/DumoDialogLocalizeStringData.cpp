/*
 * Collects numbered keys by asking the string tables for 1, 2, 3 and so on until one is missing.
 */
#include "game/level/chef/DumoDialogLocalizeStringData.h"

#include "engine/localization/Localization.h"

DumoDialogLocalizeStringData::Keys DumoDialogLocalizeStringData::Numbered(const std::string& stem) {
  Keys keys;
  // The number comes from the list's size, so each key added moves the next one on: with two keys
  // held, it asks for "_3".
  const auto next = [&] { return fmt::format("{}_{}", stem, keys.size() + 1); };
  while (Localization::Has(next())) keys.push_back(next());
  return keys;
}
