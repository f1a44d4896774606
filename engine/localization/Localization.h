#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"

// The value of one "{name}" placeholder.
struct TextArgument {
  TextArgument(std::string argumentName, std::string text) : name(std::move(argumentName)), value(std::move(text)) {}
  TextArgument(std::string argumentName, int number) : name(std::move(argumentName)), value(std::to_string(number)) {}
  bool operator==(const TextArgument&) const = default;

  std::string name, value;
};
using TextArguments = std::vector<TextArgument>;

// The string tables: content/strings/<table>.json, each entry `"Key": {"en": "...", "tr": "..."}`. A key is unique
// across the tables, and every entry has every locale of content/locales.json.
namespace Localization {

const std::vector<std::string>& Locales();
// At first the system's locale when the game has it, else the first of Locales().
const std::string& Locale();
// An unknown code changes nothing.
void SetLocale(std::string_view code);
Signal<>& LocaleChanged();

bool Has(std::string_view key);
// An unknown key throws a ContentError.
std::string Text(std::string_view key, const TextArguments& arguments = {});
std::vector<std::string> Keys(std::string_view table);

}  // namespace Localization
