/*
 * Merges the string tables into one map at first use in a run and answers lookups in the selected
 * locale. The locale list is loaded first, because the texts of a key are stored in its order and
 * `selected` indexes both. Text finds the pattern and Fill puts the arguments in. SetLocale
 * signals after the switch, so listeners already read the new locale.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <map>

#include "engine/core/Runtime.h"
#include "engine/storage/Content.h"

namespace {

struct Tables {
  std::vector<std::string> locales = Content::Load("locales.json").Texts();
  size_t selected = 0;
  // By key, one text for each locale.
  std::map<std::string, std::vector<std::string>, std::less<>> texts;
  Signal<> changed;

  Tables() {
    if (locales.empty()) Content::Load("locales.json").Fail("expected at least one locale");
    for (const std::string& path : Content::List("strings")) Read(Content::Load(path));
    Select(Runtime::Current().Config().systemLocale);
  }

  void Read(const DataNode& table) {
    for (const std::string& key : table.Keys()) {
      const DataNode entry = table[key];
      // A new key starts with an empty list here, so a list that holds texts means that the key
      // was read before.
      std::vector<std::string>& translations = texts[key];
      if (!translations.empty()) entry.Fail("another table has this key too");
      for (const std::string& locale : locales) translations.push_back(entry[locale].Text());
    }
  }

  // Answers whether the locale changed.
  bool Select(std::string_view code) {
    // With locales en and tr, "tr" gives index 1 and true, and asking again gives false. An
    // unknown code gives 2, which fails the range test and leaves the selection alone.
    const size_t index = std::ranges::find(locales, code) - locales.begin();
    return index < locales.size() && std::exchange(selected, index) != index;
  }
};

// One pass, so a value that itself holds braces stays as it is.
std::string Fill(std::string_view pattern, const TextArguments& arguments) {
  std::string text;
  while (!pattern.empty()) {
    // With n as 3, "{n} left" finds the brace at 2, looks up "n", adds "3" and drops three
    // characters. An unknown name or an unclosed brace adds just the "{" and goes on behind it.
    const size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
    const auto argument = close == std::string_view::npos
                              ? arguments.end()
                              : std::ranges::find(arguments, pattern.substr(1, close - 1), &TextArgument::name);
    const bool isPlaceholder = argument != arguments.end();
    text += isPlaceholder ? argument->value : pattern.substr(0, 1);
    pattern.remove_prefix(isPlaceholder ? close + 1 : 1);
  }
  return text;
}

}  // namespace

const std::vector<std::string>& Localization::Locales() { return PerRun<Tables>().locales; }

const std::string& Localization::Locale() { return Locales()[PerRun<Tables>().selected]; }

void Localization::SetLocale(std::string_view code) {
  if (PerRun<Tables>().Select(code)) LocaleChanged().Emit();
}

Signal<>& Localization::LocaleChanged() { return PerRun<Tables>().changed; }

bool Localization::Has(std::string_view key) { return PerRun<Tables>().texts.contains(key); }

std::string Localization::Text(std::string_view key, const TextArguments& arguments) {
  const Tables& tables = PerRun<Tables>();
  const auto entry = tables.texts.find(key);
  if (entry == tables.texts.end()) throw ContentError(fmt::format("strings: no table has the key \"{}\"", key));
  return Fill(entry->second[tables.selected], arguments);
}

std::vector<std::string> Localization::Keys(std::string_view table) {
  // Goes back to the file, as the merged map does not record which table a key came from.
  return Content::Load(fmt::format("strings/{}.json", table)).Keys();
}
