/*
 * Checks the profile page, the reward for sharing and the leaderboard of friends. Board() turns
 * the visible rows into short strings, so that order, place, name and the player's star are
 * compared at once. The ranking tests write scores straight into the friend list and have the
 * board prepared again, while the test with two accounts signs in, wins levels and reads back what
 * the other account left. Friends' data lives in a singleton of the running game, so the game must
 * be running before the helpers touch it.
 */
#include "ShopTest.h"
#include "engine/ui/Image.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/score/ScoreManager.h"
#include "game/meta/profile/FacebookLeaderboardDisplayController.h"
#include "game/meta/profile/FacebookLeaderboardDisplayManager.h"
#include "game/meta/profile/ProfileDisplayManager.h"
#include "game/meta/profile/ProfileLevelDisplay.h"
#include "game/services/social/FacebookGamingServiceManager.h"

namespace {

using testing::ElementsAre;

class ProfileTest : public ShopTest {
 protected:
  // The scores are indexed by level number, so a list that covers this level needs kLevel + 1 = 4
  // entries.
  static constexpr int kLevel = 3;

  static Ref<Label> Name() { return ProfileDisplayManager::Instance->usernameText; }
  static std::vector<FacebookFriendData>& Friends() {
    return FacebookGamingServiceManager::Instance->userFriendDataList;
  }

  // Each place as "2 Ali", the player's own with a star.
  static std::vector<std::string> Board() {
    std::vector<std::string> places;
    for (const auto& row : FacebookLeaderboardDisplayManager::Instance->FacebookLeaderboardDisplayControllerList) {
      // The rows stay in the list when they are not needed and are merely switched off.
      if (!row->Object()->IsActiveSelf()) continue;
      places.push_back(row->scoreOrder->Text() + ' ' + row->username->Text() +
                       (row->playerStar->IsEnabled() ? "*" : ""));
    }
    return places;
  }

  // The friends are named A, B, C and so on.
  static std::vector<std::string> BoardWith(const std::vector<int>& scores) {
    Friends().clear();
    for (char name = 'A'; const int score : scores) {
      // The same score fills the whole list, so whichever level is open finds it.
      Friends().push_back({.name = std::string(1, name++), .userLevelScore = std::vector(kLevel + 1, score)});
    }
    // The board does not follow the list by itself; it has to be prepared after the friends are in
    // place.
    FacebookLeaderboardDisplayManager::Instance->Prepare();
    return Board();
  }

  // The guard is for the first player of a test, when no game is running yet. Otherwise the game
  // gets a second to finish its work before the account changes.
  void BecomeAnotherPlayer(const std::string& account) {
    if (phone.IsRunning()) phone.Advance(1);
    SwitchPlayer(account);
  }

  void Connect() {
    Tap("Tab Profile");
    TapText("Profile_Connect");
    phone.Advance(2);
  }
};

TEST_F(ProfileTest, ThePageFollowsTheSignIn) {
  phone.services.account = "Ayşe Yılmaz";
  PlayOffline();
  Launch();
  EXPECT_FALSE(Name()->IsLive());

  // Being online again does not sign the player in; that takes the press in Connect().
  phone.Services().SetOffline(false);
  Connect();
  EXPECT_TRUE(Name()->IsLive());
  EXPECT_EQ(Name()->Text(), "Ayşe Yılmaz");
  EXPECT_FALSE(Sight::ShowsKey("Profile_Connect"));

  TapText("Profile_LogOut");
  EXPECT_FALSE(FacebookGamingServiceManager::Instance->IsFacebookLoggedIn());
  EXPECT_TRUE(Sight::ShowsKey("Profile_Connect"));
}

TEST_F(ProfileTest, OnlyTheFirstCompletedShareIsPaid) {
  // Answers the whole wallet, not the pay for this share, so 50 after a second share means that
  // nothing was added.
  const auto share = [&](const char* answer) {
    Tap("Tab Profile");
    Tap("Button Profile_Share");
    TapText(answer);
    phone.Advance(1);
    return Wallet::Coin();
  };
  Launch();
  EXPECT_EQ(share("Sheet_Cancel"), 0);
  // A cancelled share leaves the reward on the button; a completed one takes the 50 off it.
  EXPECT_THAT(Texts(Named("Button Profile_Share")), ElementsAre("Share", "50"));
  EXPECT_EQ(share("Sheet_CopyLink"), 50);
  EXPECT_THAT(Texts(Named("Button Profile_Share")), ElementsAre("Share"));
  EXPECT_EQ(share("Sheet_CopyLink"), 50);
  Launch();
  EXPECT_EQ(share("Sheet_CopyLink"), 50);
}

TEST_F(ProfileTest, TheLevelStopsAtTheEndOfTheMap) {
  // The map has 41 levels. A player who has reached 60 is shown as 41 with a full bar, 41 / 41,
  // and one at level 3 fills 3 / 41, about 0.07.
  for (const auto& [reached, shown] : {std::pair{3, 3}, {60, 41}}) {
    Launch(reached);
    const auto display = Scenes::Find<ProfileLevelDisplay>();
    EXPECT_EQ(display->levelText->Text(), std::to_string(shown));
    EXPECT_FLOAT_EQ(display->fillImage->fillAmount, static_cast<float>(shown) / 41);
  }
}

TEST_F(ProfileTest, TwoAccountsSeeEachOtherRanked) {
  BecomeAnotherPlayer("Ayşe Yılmaz");
  Launch(kLevel);
  Connect();
  Win(kLevel);
  EXPECT_THAT(Board(), ElementsAre("1 Ayşe*"));

  // He holds a better score already, and logs in only from the win popup.
  BecomeAnotherPlayer("Can");
  Launch(kLevel + 1);
  // The index is not checked, so the record must already hold four entries; he therefore starts
  // one level further on. The win that follows must not replace this better score.
  DataManager::Record().userLevelScore[kLevel] = 99'999;
  Win(kLevel);
  TapText("Win_Login");
  phone.Advance(3);
  EXPECT_THAT(Board(), ElementsAre("1 Can*", "2 Ayşe"));

  BecomeAnotherPlayer("Ayşe Yılmaz");
  Win(kLevel);
  // The order is the one that Can saw, but the star moves to whoever is looking.
  EXPECT_THAT(Board(), ElementsAre("1 Can", "2 Ayşe*"));
}

TEST_F(ProfileTest, TheBoardBreaksTiesAndAlwaysHasRoomForThePlayer) {
  Shortcuts::OpenLevel(phone, kLevel);
  // resize() writes 700 into the entries it adds and leaves those already there alone.
  DataManager::Record().userLevelScore.resize(kLevel + 1, 700);
  // The player is not signed in, so the name is empty and the row reads as place, space and star.
  EXPECT_THAT(BoardWith({}), ElementsAre("1 *"));
  EXPECT_THAT(BoardWith({500, 900}), ElementsAre("1 B", "2 *", "3 A"));
  // On equal scores the player stands behind friend A, and of two equal friends the later one in
  // the list comes first, so C is above B.
  EXPECT_THAT(BoardWith({700, 500, 500}), ElementsAre("1 A", "2 *", "3 C", "4 B"));
  // The board has ten rows. With twelve friends ahead, nine of them show and the last row goes to
  // the player with the true place, 13.
  EXPECT_THAT(BoardWith(std::vector(12, 900)),
              ElementsAre("1 L", "2 K", "3 J", "4 I", "5 H", "6 G", "7 F", "8 E", "9 D", "13 *"));
  EXPECT_THAT(BoardWith(std::vector(12, 100)),
              ElementsAre("1 *", "2 L", "3 K", "4 J", "5 I", "6 H", "7 G", "8 F", "9 E", "10 D"));
}

TEST_F(ProfileTest, AnEventLevelRanksByThatEventsScores) {
  Shortcuts::OpenLevel(phone, kLevel);
  LevelHolder::Get().GameType = GameType::Event;
  LevelHolder::Get().EventName = "Spring";
  // The event's entry for level 3 decides. Never has no scores for Spring and Stopped's list ends
  // at level 2, so neither is ranked; Best has 8, not the 1 from Winter, and Second has 5. The
  // player has no score and still gets a row.
  Friends() = {{.name = "Never", .userLevelScore = {0, 9, 9, 9}},
               {.name = "Stopped", .eventScores = {{"Spring", {0, 9, 9}}}},
               {.name = "Best", .eventScores = {{"Winter", {0, 1, 1, 1}}, {"Spring", {0, 1, 1, 8}}}},
               {.name = "Second", .eventScores = {{"Spring", {0, 9, 9, 5}}}}};
  FacebookLeaderboardDisplayManager::Instance->Prepare();
  EXPECT_THAT(Board(), ElementsAre("1 Best", "2 Second", "3 *"));
}

}  // namespace
