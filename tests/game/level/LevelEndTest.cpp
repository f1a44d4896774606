/*
 * Plays whole levels through the simulated phone and checks what happens when they are won, lost
 * or left: popups, scores, hearts, saved preferences and reported events. A test opens a level,
 * sends skewers with Serve or Send, waits for the popup that ends the attempt and then reads the
 * shared managers and player data. Those managers keep their state between the attempts of one
 * test, so the later expectations build on the hearts and scores that earlier steps left behind.
 * Several tests stretch a wait time first, which gives them room to act while a serve is still
 * running.
 */
#include "engine/ui/Image.h"
#include "game/board/powerups/PowerUpController.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/chef/DumoManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/level/popups/LeaveLevelConfirmationPopupPanel.h"
#include "game/level/popups/LeaveLevelPopupPanel.h"
#include "game/level/popups/LevelEndStarController.h"
#include "game/level/popups/LevelEndWinPanel.h"
#include "game/level/targets/CanvasFoodTransition.h"
#include "game/meta/helpers/SupportSelectController.h"
#include "game/meta/helpers/SupportSelectManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/services/signin/LeaderboardManager.h"
#include "scenes/phone/HouseAd.h"
#include "tests/support/LevelTest.h"
#include "tests/support/Pupil.h"

namespace {

using testing::ElementsAre;

class LevelEndTest : public LevelTest {
 protected:
  // Both lists are returned as references to the live player data, so a test that needs an earlier
  // state has to take a copy.
  static std::vector<int>& BestScores() { return DataManager::Record().userLevelScore; }
  static std::vector<int>& FriendsScores() { return DataManager::User().UserFacebookFirebaseDatabase.userLevelScore; }
  static LevelEndWinPanel& WinPopup() { return *Scenes::Find<LevelEndWinPanel>(); }
  // A star counts as lit when its image is enabled, so this reads what the popup shows and not the
  // score behind it.
  static auto LitStars() {
    return std::ranges::count_if(WinPopup().starControllerList,
                                 [](const auto& star) { return star->starImage->IsEnabled(); });
  }

  void ListenToTracker() { VaskEventManager::StartListening(events::kTrackCompleted, this, &LevelEndTest::OnTracked); }
  void OnTracked(const std::string& key) { completedKeys.push_back(key); }

  // The check is hooked into the phone's frames, so it also catches an offer that opens only for a
  // moment. It stays in place after the call, which is why a test calls it only from the point
  // where no offer may follow. The test on GameManager::Instance comes first because Level() is of
  // use only while a game exists.
  void ForbidOffer() {
    phone.afterFrame = [] { EXPECT_FALSE(GameManager::Instance && Level().IsOfferOpen()); };
  }

  std::vector<std::string> completedKeys;
};

TEST_F(LevelEndTest, ALevelIsPickedWonAndLeftThroughTheTipBox) {
  // The goal of 5 meat is met exactly by the two orders, 2 + 3, so the win comes with the last
  // serve. Five foods give the score of 100 expected below, which is 20 points a food.
  phone.WriteContent("levels/30-1.json", FirstBoard({"2 meat", "3 meat"}, 5));
  OpenMenu(kLevel);
  LevelHolder::Get().SelectMainLevel(kLevel);
  PanelManager::Instance->OpenPopup(Popup::LevelSelect);
  phone.Advance(0.5f);
  EXPECT_TRUE(Sight::ShowsKey("Level_Goals"));
  TapText("Level_Play");
  WaitForInput();
  EXPECT_TRUE(IsRunningFlagSet());

  Serve(2);
  EXPECT_EQ(QuestManager::Instance->CurrentQuest->currentValue, 0) << "the first quest's meat counts only at a win";
  Serve(3);
  WaitFor(Popup::LevelEndWin);
  EXPECT_EQ(QuestManager::Instance->CurrentQuest->currentValue, 5);
  phone.Advance(1.5f);
  EXPECT_EQ(WinPopup().scoreText->Text(), "100");
  EXPECT_EQ(LitStars(), 2) << "on the popup, a threshold that is just reached counts";
  // The preference has moved on to the next level with the win; after a loss it still names the
  // level that was played.
  EXPECT_EQ(Prefs::GetInt(PlayerPrefKey::LAST_ENTERED_LEVEL), kLevel + 1);
  EXPECT_FALSE(IsRunningFlagSet());
  EXPECT_EQ(DumoManager::Instance->dumoAnimationState, DumoAnimationState::DanceMedium);
  EXPECT_EQ(CountEvents("screen_view screen_class=Game screen_name=Game"), 1);
  EXPECT_EQ(CountEvents("progress_start progress_value=30"), 1);
  EXPECT_EQ(CountEvents("progress_completion correct_count=2 missed_count=0 progress_value=30 revive_count=0 "
                        "score=100 wrong_count=0"),
            1);
  TapText("Win_Next");
  EXPECT_TRUE(IsOpen(Popup::TipBox));

  OpenMenu();
  EXPECT_EQ(DataManager::User().ReachedLevel(), kLevel + 1);
  EXPECT_EQ(BestScores()[kLevel], 100);
  EXPECT_EQ(FriendsScores(), BestScores()) << "the short list is padded";
  EXPECT_EQ(Hearts(), 5);
}

TEST_F(LevelEndTest, TheLastServeWinsEvenWhenItsIconsLandLate) {
  Open({"2 meat"}, 2);
  // The only order is served at once, but its icons now need 6 seconds to reach the goal. During
  // that time the queue is empty and the counter still looks unmet, the state in which an offer of
  // extra orders could wrongly open.
  CanvasFoodTransition::Instance->move.time = 6;
  ForbidOffer();
  Send(2);
  WaitFor(Popup::LevelEndWin);
}

TEST_F(LevelEndTest, EveryLeftoverIsScoredAfterTheWinningServe) {
  // The number beside each list is the foods that must be scored. In the second one 3 and 4 are
  // followed by 2 for the combo, 4 × 2 = 8 for the four onion orders and 5 for the last, 22 in
  // all. At 20 points a food that is 440, above the 400 that separates the two dances, while the
  // first list gives 7 × 20 = 140.
  const std::vector<std::pair<Orders, int>> cases{
      {{"3 meat", "4 onion @1"}, 3 + 4},
      {{"3 meat", "4 onion", "combo meat", "2 onion", "2 onion", "2 onion", "2 onion", "5 onion"}, 3 + 4 + 2 + 8 + 5},
  };
  for (int level = kLevel; const auto& [orders, foods] : cases) {
    Open(orders, 3, level);
    Queue().faceDialogWaitTime = 3;
    // The second argument is the position of the meat order in the list, which is 0 for both
    // cases.
    Send(3, std::ranges::find(orders, "3 meat") - orders.begin());
    WaitFor(Popup::LevelEndWin);
    // The increment takes effect after the score is read, so the next case opens a level of its
    // own and finds no best score from this one.
    EXPECT_EQ(BestScores().at(level++), foods * kPoints);
    // The onion order with a patience of 1 must not turn into a miss while the leftovers are being
    // scored.
    EXPECT_EQ(Queue().MissedOrder, 0);
    EXPECT_EQ(DumoManager::Instance->lastAnimation, Score() < 400 ? "DanceMedium" : "DanceHigh");
    EXPECT_EQ(Queue().textOrderCount->Text(), "0");
    EXPECT_FALSE(Level().isInteractive);
  }
}

TEST_F(LevelEndTest, AnOrderThatNeverReachedTheEmptyColumnIsALeftoverToo) {
  const std::string tall = "1 tomato, 1 onion, 1 bread, 1 cheese";
  Open({tall, "3 meat", tall}, 3);
  Queue().faceDialogWaitTime = 4;
  Send(2);
  Send(3);
  WaitFor(Popup::LevelEndWin);
  // Seven foods are the three meat plus the four single foods of one tall order.
  EXPECT_EQ(Score(), (3 + 4) * kPoints);
}

TEST_F(LevelEndTest, TheWinPopupOffersTheLoginUntilItSucceeds) {
  Open({"2 meat"}, 2);
  Send(2);
  WaitFor(Popup::LevelEndWin);
  // The login is tried offline first, so that the failure has to bring the login button back with
  // its reward still on offer. Only then does the second try, online, replace it with the friends.
  Services().SetOffline(true);
  TapText("Win_Login");
  ASSERT_TRUE(phone.WaitUntil([] { return Sight::IsShown(WinPopup().facebookLogin); }));
  EXPECT_EQ(WinPopup().facebookRewardText->Text(), "50");

  Services().SetOffline(false);
  TapText("Win_Login");
  EXPECT_TRUE(phone.WaitUntil([] { return Sight::IsShown(WinPopup().friendsObject); }));
  EXPECT_FALSE(Sight::IsShown(WinPopup().facebookLogin) || Sight::IsShown(WinPopup().loadingObject));
}

TEST_F(LevelEndTest, AReplayKeepsTheBetterScore) {
  // A run reads each file once, and the map reads the levels that are already won.
  phone.WriteContent("levels/30-1.json", FirstBoard({"2 meat"}, 2));
  // Opening the menu one level further on makes kLevel a level that is already won, with a score
  // in the record.
  OpenMenu(kLevel + 1);
  Shortcuts::OpenLevel(phone, kLevel);
  WaitForInput();
  // This has to be a copy, since a reference would change together with the record and the
  // comparison would always hold. Two meat are worth 40 points, so the recorded score must not be
  // lower than that.
  const std::vector<int> before = BestScores();
  Send(2);
  WaitFor(Popup::LevelEndWin);
  EXPECT_EQ(BestScores(), before);
  EXPECT_EQ(ScoreManager::Instance->GetPlayerLevelMaxScore(), before[kLevel]);
}

TEST_F(LevelEndTest, ExtraOrdersComeFreshAndTheLevelGoesOn) {
  // The goal is 8, but the two orders bring only 4, so the queue runs out first and the offer
  // opens.
  Open({"2 meat @3", "2 meat @3"}, 8);
  Serve(2);
  Serve(2);
  WaitFor(Popup::ExtraOrder);
  EXPECT_FALSE(IsRunningFlagSet());
  EXPECT_EQ(LeaderboardManager::Get().CurrentLeaderBoardID, "S1.L30");
  const Node buy = PanelManager::Instance->ReachPopupPanel(Popup::ExtraOrder)->Object()->Find("Button ");

  // The two purses lie on either side of the price of 200. With 199 coins the store opens and
  // nothing is taken; with exactly 200 the purchase succeeds and leaves 0.
  Wallet::SetCoin(199);
  ASSERT_TRUE(phone.Tap(buy));
  TapClose(Popup::InGameStore);
  EXPECT_EQ(Wallet::Coin(), 199);

  Wallet::SetCoin(200);
  ASSERT_TRUE(phone.Tap(buy));
  WaitForInput();
  EXPECT_EQ(Wallet::Coin(), 0);
  // The extra orders arrive with full patience, not with what was left when the queue ran out.
  EXPECT_THAT(Patience(), ElementsAre(3, 3));
  EXPECT_TRUE(IsRunningFlagSet());
  DialogPanel::Instance->TEST_ADD_10_TALK();
  EXPECT_NE(DialogPanel::Instance->CurrentLine(), "") << "the chef speaks again";

  // Three meat do not fit an order for two and add nothing to the goal. The total is therefore 2 +
  // 2 + 2 = 6, which brings the second offer, and the serve after the ad makes it 8.
  Serve(2);
  Serve(3);
  WaitFor(Popup::ExtraOrder);
  TapText("ExtraOrder_Ad");
  phone.Advance(7);
  Serve(2);
  WaitFor(Popup::LevelEndWin);
  EXPECT_EQ(Hearts(), 5);
}

TEST_F(LevelEndTest, DecliningTheOfferLosesAndARetryStartsAfresh) {
  Open({"2 meat @3", "2 meat @3"}, 9);
  Serve(2);
  Serve(2);
  WaitFor(Popup::ExtraOrder);
  TapClose(Popup::ExtraOrder);
  EXPECT_TRUE(IsOpen(Popup::LevelEndLose));
  EXPECT_EQ(Hearts(), 4);
  EXPECT_TRUE(LevelTargetManager::Instance->levelEndLoseTargetControllerList[0]->wrongImage->IsEnabled());
  // Four of the nine meat were served, so the event names 5 as still open, and the score is 4 × 20
  // = 80.
  EXPECT_EQ(CountEvents("progress_fail correct_count=2 missed_count=0 progress_value=30 revive_count=0 score=80 "
                        "unreached_target_1=Meat_5 wrong_count=0"),
            1);
  EXPECT_EQ(Prefs::GetInt(PlayerPrefKey::LAST_ENTERED_LEVEL), kLevel);

  TryAgain();
  // A retry must start from the level data again: both patiences are back at 3 and the goal is 9,
  // not the 5 that remained.
  EXPECT_THAT(Patience(), ElementsAre(3, 3));
  EXPECT_THAT(LevelTargetManager::Instance->DescribeTargets(), ElementsAre("Meat_9"));
  Serve(2);
  Serve(2);
  WaitFor(Popup::ExtraOrder);
  TapClose(Popup::ExtraOrder);
  TapClose(Popup::LevelEndLose);
  Shortcuts::WaitForScene(phone, "MainMenu");
  EXPECT_EQ(Hearts(), 3);
}

TEST_F(LevelEndTest, LeavingInTheMiddleOfAServeChargesOnceAndSpoilsNoLaterAttempt) {
  Open({"2 meat"});
  AskToLeave();
  TapText("Leave_Stay");
  EXPECT_FALSE(Level().isGameFinished);

  // The long wait keeps the serve running, so that the player can leave in the middle of it. The
  // check on IsServing makes sure that the test really hits that moment.
  Queue().faceDialogWaitTime = 8;
  Send(2);
  WaitForInput();
  AskToLeave();
  TapText("Leave_Confirm");
  ASSERT_TRUE(Queue().IsServing());
  EXPECT_FALSE(IsRunningFlagSet());
  // Listening starts after the first leave and before the retry, so the list holds the second
  // attempt's keys and anything the abandoned serve still completes. One entry for each key shows
  // that the old serve reported nothing late.
  ListenToTracker();
  TryAgain();

  Queue().faceDialogWaitTime = 5;
  Send(2);
  WaitForInput();
  AskToLeave();
  TapText("Leave_Confirm");
  ForbidOffer();
  // These 8 seconds outlast the 5 second wait of the abandoned serve, so whatever it might still
  // do has happened before the checks.
  phone.Advance(8);
  // Opening the popup once more must not charge again: two leaves take the hearts from 5 to 3, and
  // a third charge would give 2.
  PanelManager::Instance->OpenPopup(Popup::LevelLeave);
  EXPECT_FALSE(Level().isInteractive);
  EXPECT_EQ(Hearts(), 3);
  EXPECT_THAT(completedKeys, ElementsAre("loadTile", "sendOrderProcess"));
  TapClose(Popup::LevelLeave);
  Shortcuts::WaitForScene(phone, "MainMenu");
}

TEST_F(LevelEndTest, TheEndWaitsForAPowerUpAndClosesTheMenus) {
  Open({"2 meat"});
  // The serve has to last long enough for the hat to be tapped before the level can end.
  Queue().faceDialogWaitTime = 3;
  Send(2);
  WaitForInput();
  ASSERT_TRUE(
      phone.Tap(PowerUpManager::Instance->GetPowerUpController(PowerUpType::MagicHat)->powerUpButton->Object()));
  // By now the 3 second wait is over, so it is the open hat alone that holds the offer back until
  // it is cancelled.
  phone.Advance(6);
  EXPECT_FALSE(IsOpen(Popup::ExtraOrder));
  PowerUpManager::Instance->OnClick_MagicHatCancel();
  WaitFor(Popup::ExtraOrder);

  TapText("ExtraOrder_Ad");
  phone.Advance(7);
  Send(2);
  WaitForInput();
  // The same ending is now met by open menus. The offer has to close the settings and the question
  // about leaving, and further down the store, but the header must stay.
  AskToLeave();
  WaitFor(Popup::ExtraOrder);
  EXPECT_FALSE(IsOpen(Popup::LevelLeaveConfirmation) || IsOpen(Popup::Settings));

  TapText("ExtraOrder_Ad");
  phone.Advance(7);
  Send(2);
  WaitForInput();
  PanelManager::Instance->OpenPopup(Popup::PowerUpStore);
  WaitFor(Popup::ExtraOrder);
  EXPECT_FALSE(IsOpen(Popup::PowerUpStore));
  EXPECT_TRUE(IsOpen(Popup::HeaderInGame));
}

TEST_F(LevelEndTest, LeavingAnyLevelButTheTutorialCostsAHeartAndTheBrokenHeartShowsJustThen) {
  const struct {
    const char* name;
    GameType type;
    int level;
    bool costsHeart;
  } levels[] = {{"the tutorial", GameType::Main, 1, false},
                {"a main level", GameType::Main, kLevel, true},
                {"the event's first level", GameType::Event, 1, true},
                {"the event's second level", GameType::Event, 2, true}};
  // The level files are written before the menu opens because a run reads each of them only once.
  phone.WriteContent("levels/events/ValentinesDay2022/1-1.json", FirstBoard({"2 meat", "2 meat"}, 9));
  phone.WriteContent(fmt::format("levels/{}-1.json", kLevel), FirstBoard({"2 meat"}, 9));
  OpenMenu(kLevel);
  // With no joker in stock, a tap on its slot opens the support store instead of picking it, and
  // that store is what has to cover the heart.
  Inventory::SupportAmountAdd(SupportType::Joker, -Inventory::GetSupportAmount(SupportType::Joker));
  for (const auto& [name, type, level, costsHeart] : levels) {
    SCOPED_TRACE(name);
    Shortcuts::OpenLevel(phone, level, type);
    // The tutorial's guided boards keep the player on the board.
    ASSERT_TRUE(Pupil(phone).PlayUntil([] { return Sight::CanTap(Level().settingsButton->Object()); }));
    // The hearts are read anew for each row, since the rows before it have already spent some.
    const int hearts = Hearts();
    AskToLeave();
    EXPECT_EQ(Scenes::Find<LeaveLevelConfirmationPopupPanel>()->heartWarning->IsActive(), costsHeart);
    TapText("Leave_Confirm");
    WaitFor(Popup::LevelLeave);
    EXPECT_EQ(Hearts(), hearts - (costsHeart ? 1 : 0));

    // The support store covers the heart, and it comes back only if it was there.
    const Node heart = Scenes::Find<LeaveLevelPopupPanel>()->brokenHeart;
    EXPECT_EQ(heart->IsActive(), costsHeart);
    EXPECT_EQ(Scenes::Find<LeaveLevelPopupPanel>()->keptHeart->IsActive(), !costsHeart);
    for (const auto& slot : SupportSelectManager::Instance->supportSelectControllerList) {
      if (slot->supportType == SupportType::Joker) ASSERT_TRUE(phone.Tap(slot->Object()));
    }
    EXPECT_FALSE(heart->IsActive());
    TapClose(Popup::SupportStore);
    EXPECT_EQ(heart->IsActive(), costsHeart);
    if (costsHeart) EXPECT_EQ(heart->Get<Image>()->sprite->name, "ui/heart_broken");
    TapClose(Popup::LevelLeave);
    Shortcuts::WaitForScene(phone, "MainMenu");
  }
}

// On infinite hearts with none left, leaving is free until the refill brings one back while the question stands.
TEST_F(LevelEndTest, TheLeaveWarningFollowsAHeartThatComesBackWhileTheQuestionIsOpen) {
  Open({"2 meat"});
  HeartManager& hearts = *HeartManager::Instance;
  hearts.UnlockInfiniteHeart(std::chrono::hours(1));
  while (hearts.CurrentHeart() > 0) hearts.SpendHeart();
  AskToLeave();
  const Node warning = Scenes::Find<LeaveLevelConfirmationPopupPanel>()->heartWarning;
  phone.Frames();
  EXPECT_FALSE(warning->IsActive());

  // The clock jumps by the time that one heart takes, while the question stays open. The hearts go
  // from 0 to 1, the warning has to appear without reopening the popup, and leaving then takes
  // that heart again.
  Runtime::Current().JumpClock(hearts.PerTime());
  ASSERT_TRUE(phone.WaitUntil([] { return Hearts() == 1; }, 2));
  phone.Frames();
  EXPECT_TRUE(warning->IsActive());
  TapText("Leave_Confirm");
  WaitFor(Popup::LevelLeave);
  EXPECT_EQ(Hearts(), 0);
  EXPECT_TRUE(Scenes::Find<LeaveLevelPopupPanel>()->brokenHeart->IsActive());
}

TEST_F(LevelEndTest, LeavingAnEventLevelIsReported) {
  phone.WriteContent("levels/events/ValentinesDay2022/1-1.json", FirstBoard({"2 meat", "2 meat"}, 9));
  OpenMenu(kLevel);
  Shortcuts::OpenLevel(phone, 1, GameType::Event);
  Serve(2);
  AskToLeave();
  TapText("Leave_Confirm");
  EXPECT_EQ(CountEvents("special_start event_name=ValentinesDay2022"), 1);
  // One order of two meat gives 40 points and leaves 9 - 2 = 7 of the goal. The progress value is
  // the number of the event level, not of the main level that the menu was opened for.
  EXPECT_EQ(CountEvents("progress_quit correct_count=1 missed_count=0 progress_value=1 revive_count=0 score=40 "
                        "unreached_target_1=Meat_7 wrong_count=0"),
            1);
}

TEST_F(LevelEndTest, PlayGoesOnAfterTheAdsAtTheStartAndTheEnd) {
  OpenMenu(kLevel);
  RemoteManager& remote = *RemoteManager::Instance;
  remote.AdPlaces.levelStart = remote.AdPlaces.levelFail = true;
  remote.AdDensity.firstBlockSeconds = remote.AdDensity.seconds = 0;
  // The helper waits until an ad is there, so each call also proves that one was shown at that
  // point: after the loss, at the retry and after the win.
  const auto closeAd = [&] {
    ASSERT_TRUE(phone.WaitUntil([] { return static_cast<bool>(Scenes::Find<HouseAd>()); }));
    ASSERT_TRUE(phone.Tap(Scenes::Find<HouseAd>()->Object()->Find("Close")));
    phone.Advance(46);
  };

  // The first request only loads one.
  Open({"2 meat"}, 2);
  Serve(3);
  WaitFor(Popup::ExtraOrder);
  TapClose(Popup::ExtraOrder);
  closeAd();
  TapText("Level_TryAgain");
  closeAd();
  Send(2);
  closeAd();
  TapText("Win_Next");
}

TEST_F(LevelEndTest, AnEventLevelPlaysItsOwnSubLevelsAndCountsMissesForEach) {
  // The goal of 9 stands in the first file only and is met across all three boards, 2 + 3 + 4.
  phone.WriteContent("levels/events/ValentinesDay2022/1-1.json", FirstBoard({"2 meat", "2 onion @1"}, 9));
  phone.WriteContent("levels/events/ValentinesDay2022/1-2.json", Board({"3 meat"}));
  phone.WriteContent("levels/events/ValentinesDay2022/1-3.json", Board({"4 meat"}));
  Shortcuts::OpenLevel(phone, 1, GameType::Event);
  // The orders run out at the end of each sub level while the goal is still unmet, and this must
  // lead to the next board and not to an offer.
  ForbidOffer();
  for (int subLevel = 1; subLevel <= 3; ++subLevel) {
    // Without this wait the next skewer could go to the board that is just ending. The loop sends
    // subLevel + 1 meat, which is the order of that board.
    ASSERT_TRUE(phone.WaitUntil([&] { return Level().currentSubLevel == subLevel; }));
    WaitForInput();
    phone.Advance(0.4f);
    Send(subLevel + 1);
  }
  WaitFor(Popup::LevelEndWin);
  EXPECT_TRUE(Sight::ShowsKey("Level_LoveTitle"));
  EXPECT_EQ(CountEvents("special_start event_name=ValentinesDay2022"), 1);
  EXPECT_EQ(CountEvents("special_step event_name=ValentinesDay2022 value=1"), 1);
  EXPECT_EQ(CountEvents("special_finish"), 0) << "only the last event level finishes the event";
  // The score list is indexed by level number, so level 1 fills the second place and the first
  // stays 0.
  EXPECT_THAT(DataManager::Record().eventScores, ElementsAre(EventScoreList{kValentinesEvent, {0, 7 * kPoints}}));
  EXPECT_EQ(Prefs::GetInt(PlayerPrefKey::LAST_ENTERED_EVENT_LEVEL), 2);
}

TEST_F(LevelEndTest, PickedSupportsAreSpentWhenTheyArePlaced) {
  OpenMenu(kLevel);
  // The supports are picked before the level opens, because the level takes them from here and
  // empties the list.
  LevelHolder::Get().SelectedSupports = {SupportType::Bomb, SupportType::Joker};
  Open({"2 meat"});
  phone.Advance(4);
  const auto count = [](auto test) { return GridManager::Instance->TilesWhere(test).size(); };
  EXPECT_EQ(count([](const TileController& tile) { return tile.Holds(ObstacleType::JokerBomb); }), 1);
  EXPECT_EQ(count([](const TileController& tile) { return tile.IsFood() && tile.Food() == FoodType::Joker; }), 1);
  // A sum of 0 together with one event for each support shows that both were taken from the stock,
  // once each.
  EXPECT_EQ(Inventory::GetSupportAmount(SupportType::Bomb) + Inventory::GetSupportAmount(SupportType::Joker), 0);
  EXPECT_THAT(LevelHolder::Get().SelectedSupports, testing::IsEmpty());
  EXPECT_EQ(CountEvents("spend_support type=Bomb"), 1);
  EXPECT_EQ(CountEvents("spend_support type=Joker"), 1);
}

}  // namespace
