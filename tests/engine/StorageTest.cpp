/*
 * Checks what the engine keeps on disk and reads from it: preferences, the lock on the data
 * folder, content files and localized texts. Restart stands for closing and reopening the game, so
 * whatever is read after it came from a file. FullDisk makes writes fail on demand and notes when
 * they were tried. The log is counted as well, since a lasting problem must not be reported over
 * and over.
 */
#include <cerrno>
#include <system_error>

#include "engine/localization/Localization.h"
#include "engine/storage/Content.h"
#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Retries.h"
#include "tests/support/EngineTest.h"

using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

using StorageTest = EngineTest;

// A disk that refuses to take the preferences while `full`, and the time of each try to write them.
struct FullDisk {
  bool full = true;
  std::vector<double> tries;

  FullDisk() {
    // The hook captures `this`, so a FullDisk must not be copied or moved once it exists.
    Files::BeforeEachStep([this](const std::filesystem::path& path, Files::Step step) {
      if (path != "preferences.json") return;
      // Counted at the Create step, which comes before Write, so a try that fails is noted too.
      if (step == Files::Step::Create) tries.push_back(Time::Real());
      if (full && step == Files::Step::Write) throw std::system_error(ENOSPC, std::generic_category(), path.string());
    });
  }
};

// The gaps between one try and the next.
std::vector<double> Gaps(const std::vector<double>& tries) {
  std::vector<double> gaps;
  // Starting at 1 compares each try with the one before it: n tries give n - 1 gaps, and none or
  // one give an empty list.
  for (size_t i = 1; i < tries.size(); ++i) gaps.push_back(tries[i] - tries[i - 1]);
  return gaps;
}

TEST_F(StorageTest, PreferencesSurviveAKill) {
  Prefs::SetInt("level", 3);
  Prefs::SetText("name", "Dumo şiş");
  // One frame is enough to write the changes; Flush is not called.
  Frames();
  Restart();
  EXPECT_EQ(Prefs::GetInt("level"), 3);
  EXPECT_EQ(Prefs::GetText("name"), "Dumo şiş");
  // The key exists but holds text, so asking for a number gives the default.
  EXPECT_EQ(Prefs::GetInt("name", -1), -1);
}

// Each damaged file is kept apart, so that the next one to be damaged costs nothing of the one before, and the game
// goes on with fresh preferences that it can write.
TEST_F(StorageTest, DamagedPreferencesAreSetAsideEachUnderANameOfItsOwn) {
  struct Damage {
    std::optional<std::string> bytes;  // none: a folder stands in the file's place
    std::string why;
    std::string copy;
  };
  const std::vector<Damage> damages{{"{\"level\": 3, \"na", "it holds no JSON object", "preferences.json.damaged"},
                                    {"[\"level\", 3]", "it holds no JSON object", "preferences.json.damaged.2"},
                                    {"\xFF\xFE", "it holds no JSON object", "preferences.json.damaged.3"},
                                    {"", "it holds no JSON object", "preferences.json.damaged.4"},
                                    {std::nullopt, "it is a folder", "preferences.json.damaged.5"}};
  const std::filesystem::path file = Files::Resolve("preferences.json");
  for (const auto& [bytes, why, copy] : damages) {
    if (bytes) {
      Files::Replace("preferences.json", *bytes);
    } else {
      std::filesystem::remove(file);
      // The inner folder makes the obstacle non-empty, so a plain remove could not clear it. Its
      // presence in the copy later shows that the whole folder was moved.
      std::filesystem::create_directories(file / "inside");
    }
    Restart();
    EXPECT_FALSE(Prefs::Has("level")) << copy;
    EXPECT_EQ(Logged(file.string() + " is damaged (" + why + ") and was set aside as " + copy), 1) << copy;
    // Shows that the path is free again after the damaged file was moved, and leaves a healthy
    // file for the next round to damage.
    Prefs::SetInt("level", 4);
    Frames();
    Restart();
    EXPECT_EQ(Prefs::GetInt("level"), 4) << copy;
  }
  // Compared only after every round, so a later copy that overwrote an earlier one would be found.
  for (const auto& [bytes, why, copy] : damages) {
    if (bytes) EXPECT_EQ(Files::Read(copy), bytes) << copy;
    if (!bytes) EXPECT_TRUE(std::filesystem::is_directory(Files::Resolve(copy) / "inside"));
  }
  EXPECT_EQ(log.size(), damages.size());
}

TEST_F(StorageTest, AFullDiskIsTriedAfterASecondDoublingToAMinuteAndLoggedOnce) {
  FullDisk disk;
  for (int second = 0; second < 600; ++second) {
    // A new value each second keeps the preferences unwritten, and must neither hasten the next
    // try nor reset the wait.
    Prefs::SetInt("seconds", second);
    Advance(1);
  }
  // Fifteen tries in ten minutes.
  std::vector<testing::Matcher<double>> gaps;
  // The waits are 1, 2, 4, 8, 16 and 32 seconds, 63 in all, then 60 each. Eight of those reach
  // second 543 and a ninth would fall at 603, after the end. With the try at the start that makes
  // 1 + 6 + 8 = 15 tries, so 14 gaps.
  for (double wait = 1; gaps.size() < 14; wait = std::min(wait * 2, 60.0)) {
    // Tries fall on frames, so a gap may be off by about a frame.
    gaps.push_back(testing::DoubleNear(wait, 1.5 * kFrame));
  }
  EXPECT_THAT(Gaps(disk.tries), ElementsAreArray(gaps));
  // Reports the failure without a try of its own: the count below is 16, the fifteen from before
  // and the one that succeeds.
  EXPECT_FALSE(Prefs::Flush());
  ASSERT_EQ(log.size(), 1);
  EXPECT_THAT(log[0].text, HasSubstr("No space left on device"));

  // Another write going through tells that there is room again: the preferences follow at once.
  disk.full = false;
  Retries::Succeeded("Another write");
  Frames();
  EXPECT_EQ(disk.tries.size(), 16);
  EXPECT_TRUE(Prefs::IsWritten());
  EXPECT_EQ(log.size(), 2);
  Restart();
  // The value written is the latest one, not the one that was current when the first try failed.
  EXPECT_EQ(Prefs::GetInt("seconds"), 599);
}

TEST_F(StorageTest, PreferencesThatGetThroughAgainAreWrittenEveryFrameOnceMore) {
  FullDisk disk;
  Prefs::SetInt("level", 3);
  // By now the tries at 0, 1 and 3 seconds have failed and the next is due at 7. Room returns at
  // 5, and the 2.5 seconds that follow reach past 7.
  Advance(5);
  disk.full = false;
  Advance(2.5f);
  // Tried after 1, 3 and 7 seconds: the last goes through, on the schedule and not at the first frame with room.
  EXPECT_EQ(disk.tries.size(), 4);
  EXPECT_NEAR(disk.tries.back() - disk.tries.front(), 7, 1.5 * kFrame);
  EXPECT_TRUE(Prefs::IsWritten());
  EXPECT_EQ(Logged("Writing the preferences went through again"), 1);

  Prefs::SetInt("level", 4);
  Frames();
  // The fifth try comes within a frame, so the success has also ended the waiting.
  EXPECT_EQ(disk.tries.size(), 5);
  EXPECT_TRUE(Prefs::IsWritten());
  EXPECT_EQ(log.size(), 2);
}

TEST_F(StorageTest, ARunHoldsItsDataFolderFromItsStartToItsEnd) {
  const auto inUse =
      ThrowsMessage<FolderInUse>(HasSubstr("another game is using the data folder " + config.dataFolder.string()));
  EXPECT_THAT([&] { FolderLock another(config.dataFolder); }, inUse);

  Prefs::SetInt("level", 3);
  Frames();
  // Ending the run frees the folder, which is what lets the next line take the lock.
  runtime.reset();
  std::optional<FolderLock> another(std::in_place, config.dataFolder);
  EXPECT_THAT([&] { Runtime second(config); }, inUse);
  // The constructor threw, and a run that failed to start must not stay behind as the current one.
  EXPECT_FALSE(Runtime::Exists());
  // The lock must go before Restart, which needs the folder for itself.
  another.reset();
  Restart();
  EXPECT_EQ(Prefs::GetInt("level"), 3);
}

TEST_F(StorageTest, AContentErrorNamesFileAndPlace) {
  WriteContent("menu.json", R"({"dishes": [{"price": 2}, {"price": 2.5}]})");
  WriteContent("torn.json", "{\n\"dishes\": [");
  // Each case pairs a read that must throw with the part of the message that names file and place.
  // The first price is a whole number, so the index in dishes[1] has to be right.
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
  // There is no German text, so English is used. The locale is set before Restart so that the new
  // run starts with it.
  config.systemLocale = "de";
  Restart();
  int changes = 0;
  Localization::LocaleChanged().Add(Bind(Scenes::Root(), [&] { ++changes; }));
  // The value given for `who` looks like a placeholder itself and must stay as it is: filled text
  // is not searched again.
  EXPECT_EQ(Localization::Text("Test_Left", {{"who", "{count}"}, {"count", 2}}), "2 left for {count}");
  // Only the first call changes anything. The second repeats the current locale and the third
  // names one without texts, hence one change in all.
  for (const char* code : {"tr", "tr", "xx"}) Localization::SetLocale(code);
  // A placeholder without a value stays visible in the text.
  EXPECT_EQ(Localization::Text("Test_Left", {{"count", 2}}), "{who} için 2");
  EXPECT_EQ(changes, 1);
  EXPECT_THROW(Localization::Text("Test_Absent"), ContentError);
}

}  // namespace
