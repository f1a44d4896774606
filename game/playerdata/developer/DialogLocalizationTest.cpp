/*
 * Collects string-table keys once at start, then shows them one at a time with the raw key beside
 * the text. Both arrows go through Show, which owns the index and its upper bound.
 */
#include "game/playerdata/developer/DialogLocalizationTest.h"

#include "engine/storage/Content.h"
#include "engine/ui/Label.h"
#include "game/playerdata/text/LanguageChanger.h"
#include "game/playerdata/text/LocalizedArguments.h"

void DialogLocalizationTest::OnStart() {
  // The outer loop runs over the kinds, so Dialog keys from all tables come before Tutorial keys.
  // A key holding both words is listed twice.
  for (const std::string_view kind : {"Dialog", "Tutorial"}) {
    for (const std::filesystem::path table : Content::List("strings")) {
      for (std::string& key : Localization::Keys(table.stem().string())) {
        if (key.find(kind) != std::string::npos) dialogList.push_back(std::move(key));
      }
    }
  }
  localeText->SetKey("Language_Name");
  Show(0);
}

void DialogLocalizationTest::OnClick_Left() {
  // The index is unsigned, so stepping back from 0 would wrap to a huge number.
  if (currentIndex_ > 0) Show(currentIndex_ - 1);
}

void DialogLocalizationTest::OnClick_Right() { Show(currentIndex_ + 1); }

void DialogLocalizationTest::OnClick_Language() {
  Localization::SetLocale(Localization::Locales().at(LanguageChanger::NextIndex()));
}

void DialogLocalizationTest::Show(size_t index) {
  // Stops at the last key, and leaves labels and index untouched when the list is empty.
  if (index >= dialogList.size()) return;
  currentIndex_ = index;
  dialogText->SetKey(dialogList[index], LocalizedArguments{.count = 1, .percentage = 5, .foodtype = "(TEST)SOĞAN"});
  currentKeyText->SetText(dialogList[index]);
}
