/*
 * Checks how rich text is decoded and how a label measures, wraps and follows the locale. The
 * parser tests need no engine and read the letters directly. The label tests measure a text first
 * and size the box as a multiple of that, so they do not depend on the font's exact dimensions.
 */
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SizeFitter.h"
#include "tests/support/UiTest.h"

namespace {

using LabelTest = UiTest;

std::u32string Plain(std::string_view text) {
  std::u32string characters;
  for (const RichLetter& letter : ParseRichText(text)) characters += letter.character;
  return characters;
}

TEST(RichTextTest, DecodesWhatItCanAndKeepsWhatIsNoTag) {
  const std::pair<std::string_view, std::u32string> cases[] = {
      {"ğİ€😀", U"ğİ€😀"},
      {"a\x80z\xE2\x82z\xC4", U"a?z?z?"},
      {"<color=#FF0000>a</color></color>", U"a</color>"},
      {"<color=#FF00GG>a", U"<color=#FF00GG>a"},
      {"<color=#FF0000", U"<color=#FF0000"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Plain(text), expected) << text;
}

TEST(RichTextTest, SpansNest) {
  const auto letters = ParseRichText("<color=#FF0000>a<color=#0000ff>b</color>c</color>d");
  EXPECT_EQ(letters.at(1).color, Color::Hex(0x0000FF));
  // Closing the inner span returns to the red around it, not to no colour.
  EXPECT_EQ(letters.at(2).color, Color::Hex(0xFF0000));
  EXPECT_FALSE(letters.at(3).color);
}

TEST_F(LabelTest, WrapsThenShrinksThenOwnsUpToOverflowing) {
  const auto label = Make<Label>();
  label->SetText("meat meat meat");
  const Vec2 line = label->PreferredSize();

  // Three quarters of the width is still met by shrinking. The preferred size stays that of the
  // unshrunk line.
  label->Object()->SetSize(line * Vec2(0.75f, 1));
  EXPECT_FALSE(label->Overflows());
  EXPECT_EQ(label->PreferredSize(), line);
  // Two fifths is too narrow for shrinking, but wide enough for one word of three, so wrapping
  // then solves it.
  label->Object()->SetSize(line * Vec2(0.4f, 4));
  EXPECT_TRUE(label->Overflows());

  label->style.wraps = true;
  EXPECT_FALSE(label->Overflows());
  const Vec2 wrapped = label->PreferredSize();
  label->SetText("meat\nmeat\nmeat");
  EXPECT_THAT(label->PreferredSize(), IsAt(wrapped.x, wrapped.y));
  EXPECT_GT(wrapped.y, 3 * line.y);
}

TEST_F(LabelTest, ACentredTextLeavesNoLoneWordOnItsLastLine) {
  const auto label = Make<Label>();
  label->SetText("meat meat\nmeat meat");
  const Vec2 even = label->PreferredSize();

  label->style.wraps = true;
  label->Object()->SetSize(even * Vec2(1.8f, 1));  // room for three words
  label->SetText("meat meat meat meat");
  // Filling each line in turn would give three words and one. The expected size is that of two and
  // two.
  EXPECT_THAT(label->PreferredSize(), IsAt(even.x, even.y));
}

TEST_F(LabelTest, AKeyFollowsTheLocaleUntilATextReplacesIt) {
  WriteContent("strings/test.json", R"({"Test_Left": {"en": "{count} left", "tr": "{count} tane daha kaldı"}})");
  Restart();
  const auto label = Make<Label>();
  label->Object()->Add<SizeFitter>();
  label->SetKey("Test_Left", {{"count", 3}});
  Frames();
  const float english = label->Object()->Size().x;

  Localization::SetLocale("tr");
  Frames();
  EXPECT_EQ(label->Text(), "3 tane daha kaldı");
  EXPECT_GT(label->Object()->Size().x, 2 * english);
  EXPECT_FALSE(label->Overflows());

  // A number replaces the key, so the change of locale after it must leave the text alone.
  label->SetNumber(7);
  Localization::SetLocale("en");
  EXPECT_EQ(label->Text(), "7");
}

}  // namespace
