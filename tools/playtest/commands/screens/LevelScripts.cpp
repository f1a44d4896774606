// The popups of a level, from its goals to its tip.

#include "engine/ui/Button.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/level/flow/GameManager.h"
#include "game/playerdata/goods/ConsumeData.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/signin/LeaderboardManager.h"
#include "tools/playtest/commands/screens/Scripts.h"
#include "tools/playtest/phone/Popups.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/phone/Sight.h"

namespace {

using Popup = PanelPopupType;

constexpr int kLevel = 3;
// Passes before the popup of a won level is pictured, on top of the 1.2 seconds that Shot waits.
constexpr float kStarsAndScoreSeconds = 2.5f;

// Three customers cannot meet these goals.
constexpr char kHopeless[] = R"({
  "grid": [". t o t .", "o m t m o", "t o m o t", "m t o t m", "m m m o o"],
  "spawn": {"meat": 1, "onion": 1, "tomato": 1}, "goals": {"meat": 3, "onion": 12, "tomato": 8},
  "orders": ["3 meat", "2 onion", "2 tomato"]})";

// Other accounts sign in on phones of their own, and leave a score for the level.
void MakeFriends(Tour& tour) {
  Phone& phone = tour.phone;
  // The loop below changes both the account and the folder, so the player's own are kept here to
  // be put back at the end.
  const std::string player = phone.services.account;
  const std::filesystem::path ownPhone = phone.config.dataFolder;
  for (const auto& [name, score] : {std::pair{"Ayşe Yılmaz", 2840},
                                    {"Can", 1260},
                                    {"Maximiliana Featherstone", 940},
                                    {"Gülşah Öztürk", 620},
                                    {"Tom", 380}}) {
    phone.services.account = name;
    // Swaps the last part of the path, so each friend gets a folder beside the player's and none
    // finds the data of another.
    phone.config.dataFolder.replace_filename(name);
    // At level 4 the friend has level 3 behind them. The tour's own OpenMenu would fill in scores
    // of its own as well.
    Shortcuts::OpenMenu(phone, kLevel + 1);
    DataManager::Record().userLevelScore[kLevel] = score;
    LeaderboardManager::Get().SetScore(score, kLevel);
    tour.Tap("Tab Profile");
    tour.TapText("Profile_Connect");
    phone.Advance(2);
    // The list is indexed by level, and its three fixed entries put the score at index 3. Another
    // kLevel would need another number of entries.
    phone.Services().SetCloudValue("FB_Users/" + Sandbox::SocialId(name) + "/userLevelScore",
                                   "[0, 1, 1, " + std::to_string(score) + "]");
  }
  // Both must be back before the menu opens, or the rest of the walk would be played as the last
  // friend.
  phone.services.account = player;
  phone.config.dataFolder = ownPhone;
  tour.OpenMenu(kLevel);
}

void Win(Tour& tour) {
  MakeFriends(tour);
  // The tour's own OpenLevel waits for the player's turn, by which time the announcement would be
  // over.
  Shortcuts::OpenLevel(tour.phone, kLevel);
  tour.Await(Popup::Announce);
  tour.phone.Advance(0.7f);
  // Shot would ask for the popup again after 1.2 seconds and fail if it had closed by itself.
  tour.Snap("goals");
  tour.PlayMoves(6);
  tour.AwaitTurn();
  tour.Snap("under-way");
  tour.Win();
  tour.phone.Advance(kStarsAndScoreSeconds);
  tour.Shot("guest", Popup::LevelEndWin);
  // The stall has to be in place before the login is tapped. It holds the loading text on the
  // screen until its picture is taken, and lifting it lets the friends come.
  tour.phone.Services().SetFault(SandboxService::Social, Fault::Stall);
  tour.TapText("Win_Login");
  tour.Shot("calling-friends", "Win_LoadingFriends");
  tour.phone.Services().SetFault(SandboxService::Social, Fault::None);
  tour.Shot("friends", "Friends_Title");
  LeaderboardManager::Get().ShowLeaderboard();
  tour.Shot("leaderboard", "Sheet_BestScores");
}

void TipBox(Tour& tour) {
  tour.OpenLevel(kLevel);
  tour.Win();
  tour.TapText("Win_Next");
  tour.Shot("plain", Popup::TipBox);
  tour.TapText("TipBox_Upgrade");
  tour.Shot("upgrades", Popup::TipBoxUpgrade);
  tour.Close(Popup::TipBoxUpgrade);
  ConsumeData(ConsumeType::tipbox_p3_h, 1).Consume(ItemType::Wheel);
  // Opened anew, since the bonus was granted after the popup had first been shown.
  PanelManager::Instance->OpenPopup(Popup::TipBox);
  tour.Shot("with-bonus", "TipBox_Bonus");
  tour.TapText("TipBox_Collect");
  Shortcuts::WaitForScene(tour.phone, "MainMenu");
  tour.phone.Advance(0.4f);
  tour.Snap("back-on-the-map");
}

void Lose(Tour& tour) {
  tour.phone.WriteContent("levels/13-1.json", kHopeless);
  tour.OpenLevel(13);
  // The board has three orders and each move serves one, so the third move uses them up and brings
  // the offer of extra orders.
  tour.PlayMoves(3);
  tour.Shot("extra-orders", Popup::ExtraOrder);
  tour.Tap(Popups::Buttons(Popups::Open(Popup::HeaderInGame)).at(0));
  tour.Shot("coin-store", Popup::InGameStore);
  // The store lies over the offer of extra orders and has to go first. Closing the offer turns it
  // down, and the level is lost.
  tour.Close(Popup::InGameStore);
  tour.Close(Popup::ExtraOrder);
  tour.Shot("lost", Popup::LevelEndLose);
}

void Leave(Tour& tour) {
  tour.OpenLevel(4);
  tour.Tap(GameManager::Instance->settingsButton->Object());
  tour.Shot("settings", Popup::Settings);
  tour.TapText("Settings_Quit");
  tour.Shot("question", Popup::LevelLeaveConfirmation);
  tour.TapText("Leave_Confirm");
  tour.Shot("left", Popup::LevelLeave);
}

// The tutorial's level is free to leave, from its first board that the player plays alone.
void LeaveTutorial(Tour& tour) {
  // A new phone starts in the tutorial, so no menu or level is opened here.
  tour.phone.Start();
  tour.AwaitTurn();
  tour.Thread({{0, 2}, {1, 2}, {2, 2}, {3, 2}});
  tour.TapCard();
  // The settings button cannot be tapped during the guided part. Waiting for it finds the first
  // free board without counting the tutorial's steps.
  tour.Await("a board to play alone", [] { return Sight::CanTap(GameManager::Instance->settingsButton->Object()); });
  tour.Tap(GameManager::Instance->settingsButton->Object());
  tour.TapText("Settings_Quit");
  tour.Shot("tutorial-question", Popup::LevelLeaveConfirmation);
  tour.TapText("Leave_Confirm");
  tour.Shot("left-the-tutorial", Popup::LevelLeave);
}

// The last heart is spent on the way out, and another try leads to the map.
void NoHeartLeft(Tour& tour) {
  // Stops at one and not at zero, because the loss or the leaving that follows is what has to
  // spend the last heart. With one heart or none it does nothing.
  const auto leaveOneHeart = [] {
    while (HeartManager::Instance->CurrentHeart() > 1) HeartManager::Instance->SpendHeart();
  };
  tour.phone.WriteContent("levels/13-1.json", kHopeless);
  tour.OpenLevel(13);
  leaveOneHeart();
  tour.PlayMoves(3);
  tour.Close(Popup::ExtraOrder);
  tour.TapText("Level_TryAgain");
  tour.Shot("after-a-loss", Popup::Heart);

  // The loss took the last heart. This one is given back so that level 4 can be left in turn.
  HeartManager::Instance->IncreaseHeartAmount(1, ItemType::Time);
  tour.OpenLevel(4);
  leaveOneHeart();
  tour.Tap(GameManager::Instance->settingsButton->Object());
  tour.TapText("Settings_Quit");
  tour.TapText("Leave_Confirm");
  tour.TapText("Level_TryAgain");
  tour.Shot("after-leaving", Popup::Heart);
}

void Event(Tour& tour) {
  // Without this, OpenLevel would open the menu at level 1 on a phone that is not running, and the
  // tour fills in event scores only from level 5 on.
  tour.OpenMenu(5);
  tour.OpenLevel(1, GameType::Event);
  tour.Shot("board");
  tour.Win();
  tour.phone.Advance(kStarsAndScoreSeconds);
  tour.Shot("won", Popup::LevelEndWin);
}

}  // namespace

Scripts LevelScripts() {
  return {{"level-win", Win},
          {"level-tip-box", TipBox},
          {"level-lose", Lose},
          {"level-leave", Leave},
          {"level-leave-tutorial", LeaveTutorial},
          {"level-no-heart", NoHeartLeft},
          {"level-event", Event}};
}
