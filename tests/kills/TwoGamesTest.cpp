// Two games started on one data folder, each a process of its own on real files: while the first runs, the second
// says so plainly and ends having written nothing there; once the first has ended, or been killed, the next starts.

#include <cstdlib>

#include "KillRun.h"
#include "tests/support/ServicesTest.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// Every file and folder below `folder`, with the time it last changed and, for a file, a digest of what it holds.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  const auto describe = [](const fs::directory_entry& entry) {
    std::string bytes;
    if (entry.is_regular_file()) {
      std::ifstream file(entry.path(), std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(file), {});
    }
    return fmt::format("changed at {}, {} bytes, digest {:x}", entry.last_write_time().time_since_epoch().count(),
                       bytes.size(), std::hash<std::string>()(bytes));
  };
  std::map<std::string, std::string> contents{{folder.string(), describe(fs::directory_entry(folder))}};
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    contents[entry.path().string()] = describe(entry);
  }
  return contents;
}

struct Said {
  int code = -1;
  std::string text;
};

// The real game, started by its command line on the folder's data and services.
Said StartTheGame(const fs::path& folder) {
  // With no video driver to be had, a game that wrongly goes on ends at its window instead of playing.
  const std::string command = fmt::format("SDL_VIDEODRIVER=none '{}' --data-dir '{}' --services-dir '{}' 2> '{}'",
                                          (kills::BuildFolder() / "tamrel-dumo").string(), (folder / "data").string(),
                                          (folder / "services").string(), (folder / "game-log").string());
  const int status = std::system(command.c_str());
  std::ifstream log(folder / "game-log");
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, {std::istreambuf_iterator<char>(log), {}}};
}

class TwoGamesTest : public ServicesTest {
 protected:
  const fs::path folder = phone.config.dataFolder.parent_path();
};

TEST_F(TwoGamesTest, TheSecondOnAFolderInUseRefusesAndWritesNothingAndStartsOnceTheFirstHasGone) {
  OpenMenu();
  const auto before = Contents(folder / "data");
  const std::string inUse = "another game is using the data folder " + (folder / "data").string();

  const Said game = StartTheGame(folder);
  EXPECT_EQ(game.code, 1);
  EXPECT_THAT(game.text, HasSubstr("tamrel-dumo: " + inUse));
  EXPECT_EQ(kills::Deliver(folder, {}).code, 1);
  EXPECT_THAT(kills::LogOf(folder), HasSubstr("playtest deliver: " + inUse));
  EXPECT_EQ(Contents(folder / "data"), before);

  phone.Kill();
  EXPECT_EQ(kills::Deliver(folder, {}).code, 0) << kills::LogOf(folder);
  const long whilePlaying = kills::FirstStepOfThePhone(folder);
  ASSERT_GT(whilePlaying, 0);
  EXPECT_TRUE(kills::Deliver(folder, {}, {.killBefore = whilePlaying}).killed);
  OpenMenu();
}

}  // namespace
