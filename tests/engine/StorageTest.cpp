#include "engine/localization/Localization.h"
#include "engine/storage/Content.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "tests/support/EngineTest.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using StorageTest = EngineTest;

TEST_F(StorageTest, PreferencesSurviveAKill) {
  Prefs::SetInt("level", 3);
  Prefs::SetText("name", "Dumo şiş");
  Frames();
  Restart();
  EXPECT_EQ(Prefs::GetInt("level"), 3);
  EXPECT_EQ(Prefs::GetText("name"), "Dumo şiş");
  EXPECT_EQ(Prefs::GetInt("name", -1), -1);
}

// Each damaged file is kept apart, so that the next one to be damaged costs nothing of the one before.
TEST_F(StorageTest, DamagedPreferencesAreSetAsideEachUnderANameOfItsOwn) {
  const std::vector<std::pair<std::string, std::string>> damages{{"{\"level\": 3, \"na", "preferences.json.damaged"},
                                                                 {"[\"level\", 3]", "preferences.json.damaged.2"},
                                                                 {"\xFF\xFE", "preferences.json.damaged.3"}};
  const std::string file = Files::Resolve("preferences.json").string();
  for (const auto& [bytes, copy] : damages) {
    Files::Replace("preferences.json", bytes);
    Restart();
    EXPECT_FALSE(Prefs::Has("level"));
    EXPECT_EQ(Logged(file + " is damaged (it holds no JSON object) and was set aside as " + copy), 1) << copy;
  }
  for (const auto& [bytes, copy] : damages) EXPECT_EQ(Files::Read(copy), bytes) << copy;
  EXPECT_EQ(Logged(" is damaged"), 3);
}

TEST_F(StorageTest, AContentErrorNamesFileAndPlace) {
  WriteContent("menu.json", R"({"dishes": [{"price": 2}, {"price": 2.5}]})");
  WriteContent("torn.json", "{\n\"dishes\": [");
  const std::vector<std::pair<std::function<void()>, std::string>> cases{
      {[] { Content::Load("menu.json")["dishes"].Items()[1]["price"].Int(); },
       "menu.json: dishes[1].price: expected a whole number"},
      {[] { Content::Load("menu.json")["drinks"]; }, "menu.json: \"drinks\" is missing"},
      {[] { Content::Load("torn.json"); }, "torn.json: parse error at line 2"},
      {[] { Content::Load("absent.json"); }, "absent.json: the file is missing"}};
  for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<ContentError>(HasSubstr(message)));
}

TEST_F(StorageTest, TextsFollowTheLocaleAndFillTheirPlaceholdersOnce) {
  WriteContent("strings/test.json", R"({"Test_Left": {"en": "{count} left for {who}", "tr": "{who} için {count}"}})");
  config.systemLocale = "de";
  Restart();
  int changes = 0;
  Localization::LocaleChanged().Add(Bind(Scenes::Root(), [&] { ++changes; }));
  EXPECT_EQ(Localization::Text("Test_Left", {{"who", "{count}"}, {"count", 2}}), "2 left for {count}");
  for (const char* code : {"tr", "tr", "xx"}) Localization::SetLocale(code);
  EXPECT_EQ(Localization::Text("Test_Left", {{"count", 2}}), "{who} için 2");
  EXPECT_EQ(changes, 1);
  EXPECT_THROW(Localization::Text("Test_Absent"), ContentError);
}

}  // namespace
