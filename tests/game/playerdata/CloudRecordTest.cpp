/*
 * Tests how the player's record is kept in step between the phone's save and the cloud database,
 * and that the game starts whatever its services do. A typical test launches the game, changes
 * Record() or the wallet, and launches again, perhaps on a new phone, with another account or
 * under a fault. It then compares the phone's record with what InCloud reads. Changes need some
 * frames to be sent, so tests that depend on their arrival run frames before replacing the phone.
 * OutageTest repeats one start sequence for each pair of service and fault.
 */
#include "PlayerTest.h"
#include "engine/ui/Button.h"
#include "game/playerdata/cloud/CloudJson.h"
#include "game/playerdata/goods/Inventory.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/hearts/HeartManager.h"
#include "game/services/signin/GooglePlayServiceManager.h"
#include "game/services/social/FacebookGamingServiceManager.h"
#include "game/services/store/VaskIAPButton.h"

namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

class CloudRecordTest : public PlayerTest {
 protected:
  // Puts the record in the cloud through Launch's callback, so the game meets it while starting.
  // The text is stored as given, which lets tests pass incomplete or undecodable records.
  void LaunchOver(const std::string& storedRecord) {
    Launch([&](Sandbox& services) { services.SetCloudValue(UserPath(), storedRecord); });
  }
};

TEST_F(CloudRecordTest, EveryFieldComesBackOnANewPhone) {
  Launch();
  Wallet::AddCoin(120, ItemType::Wheel);
  Inventory::PowerUpAmountAdd(PowerUpType::Pan, 4);
  // A negative amount, so that a count below a new player's has to survive the trip as well.
  Inventory::SupportAmountAdd(SupportType::Joker, -1);
  HeartManager::Instance->SpendHeart();
  HeartManager::Instance->UnlockInfiniteHeart(std::chrono::hours(1));
  Record().userLevelScore = {0, 310, 95};
  Record().ownedTipBox = {0, 2};
  Record().eventScores = {{"Spring", {0, 9, 4}}, {"ValentinesDay2022", {0, 5}}};
  Cloud()->UpdateDataFacebookID(true, "friend-7");
  Record().iap = {"TIP_BOX_2"};
  Record().levelRemoveAd = 1;
  Record().spin = "02/03/2026 12:00:00@1.00:00:00";
  Record().quest = {1, 2};
  Record().achievements = {{{1, 0, 3}}};
  Record().freeTipBox = {{"02/03/2026 12:00:00@02:00:00", 3}};
  DataManager::Instance->Save();
  phone.Frames(5);
  // A copy, because Record() gives the running game's own record and the launch on the new phone
  // replaces that.
  const UserFirebaseDatabase played = Record();

  ChangePhone();
  Launch();
  // The cloud side's copy and the phone's own record are separate objects, so both are compared,
  // as JSON text that covers every written field at once.
  EXPECT_EQ(CloudJson::Write(*Cloud()->UserFirebaseDatabase), CloudJson::Write(played));
  EXPECT_EQ(CloudJson::Write(Record()), CloudJson::Write(played));
  EXPECT_EQ(OnDisk().UserFirebaseDatabase.coin, 120);
  EXPECT_EQ(OnDisk().UserID, Sandbox::CloudUserId("player"));
}

TEST_F(CloudRecordTest, AThinRecordIsFilledFromTheRemoteDefaultsAndWrittenBack) {
  Launch([&](Sandbox& services) {
    services.SetRemoteValue("defaultAmountData", R"({"powerUpMouth": 4, "powerUpPan": 5, "powerUpMagicHat": 6,
                                                     "supportBomb": 2, "supportJoker": 8, "coinAmount": 0})");
    // Scores come as an object keyed by level, here 1 and 9, and become a list of ten with zeros
    // in the gaps. The single power-up count 7 stays, and the two missing ones are filled from the
    // defaults by position: 7, 5, 6.
    services.SetCloudValue(UserPath(),
                           R"({"version": 47, "powerUpAmounts": [7], "userLevelScore": {"1": 50, "9": 70}})");
  });
  EXPECT_EQ(Record().version, 50);
  EXPECT_THAT(Record().userLevelScore, ElementsAre(0, 50, 0, 0, 0, 0, 0, 0, 0, 70));
  // The filled fields must be in the cloud too, not only on the phone.
  EXPECT_EQ(InCloud("version"), 50);
  EXPECT_EQ(InCloud("heart"), 5);
  EXPECT_EQ(InCloud("powerUpAmounts"), json({7, 5, 6}));
  EXPECT_EQ(InCloud("supportAmounts"), json({2, 8}));
  EXPECT_EQ(InCloud("ownedTipBox"), json::array({0}));
}

TEST_F(CloudRecordTest, ARecordThatCannotBeDecodedIsLeftAloneOnBothSides) {
  Launch();
  // A bare string and a list are valid JSON but not a record. The phone keeps its 40 coins, and a
  // later change to 41 must not overwrite what is stored.
  for (const char* stored : {R"("hello")", R"([{"coin": 5}])"}) {
    Wallet::SetCoin(40);
    LaunchOver(stored);
    EXPECT_EQ(Wallet::Coin(), 40) << stored;
    Wallet::SetCoin(41);
    EXPECT_EQ(json::parse(*phone.Services().CloudValue(UserPath())), json::parse(stored));
  }
}

// Another client can write a piece of the record that this game cannot read. It costs that piece alone: on a new phone
// the piece takes the new phone's value, everything else is taken, and the cloud gets the piece back whole.
TEST_F(CloudRecordTest, APieceThatCannotBeReadTakesANewPhonesValueAndTheRestIsTaken) {
  const json stored = json::parse(R"({"version": 50, "coin": 900, "powerUpAmounts": [7, 8, 9],
      "userLevelScore": [0, 100, 200, 300], "iap": ["REMOVE_ADS_ALL", "TIP_BOX_1"], "quest": [1, 2],
      "achievements": [{"data": [1, 0, 0]}],
      "eventScores": [{"eventName": "Spring", "scores": [0, 4]}, {"eventName": "Autumn", "scores": [0, 6]}]})");
  struct Case {
    const char* path;
    const char* unreadable;
    json taken;  // the field as both sides hold it afterwards
  };
  // What is lost depends on the field. A bad count or score costs one entry: the power-up becomes
  // 3, the score 0. A bad purchase id drops out of the list, and an event without a readable name
  // goes with its scores. One bad entry empties the whole quest list. The number 1e30 is too large
  // for a coin count, and a key of 999999999 must not produce a list of that length.
  const Case kCases[] = {
      {"coin", R"("many")", 0},
      {"coin", "1e30", 0},
      {"powerUpAmounts/1", R"("many")", {7, 3, 9}},
      {"userLevelScore/2", R"("x")", {0, 100, 0, 300}},
      {"iap/0", "5", {"TIP_BOX_1"}},
      {"eventScores/0/eventName", "5", json::parse(R"([{"eventName": "Autumn", "scores": [0, 6]}])")},
      {"quest/1", R"("x")", json::array()},
      {"quest", R"({"999999999": 1})", json::array()},
  };
  for (const auto& [path, unreadable, taken] : kCases) {
    SCOPED_TRACE(std::string(path) + " " + unreadable);
    ChangePhone();
    LaunchOver(CloudJson::WithNode(stored.dump(), path, unreadable));
    // The intact record goes through the same reading, merging and writing as the game's, so
    // fields missing from it get their usual values. Only the damaged field is then replaced.
    json expected = json::parse(
        CloudJson::Write(UserFirebaseDatabase::MergeCopy(*CloudJson::Read<UserFirebaseDatabase>(stored.dump()))));
    // Keeps the top-level field name: "iap/0" gives "iap". For "coin" find returns npos, and
    // substr then takes the whole string.
    expected[std::string(path).substr(0, std::string(path).find('/'))] = taken;
    EXPECT_EQ(json::parse(CloudJson::Write(Record())), expected);
    json cloud = json::parse(*phone.Services().CloudValue(UserPath()));
    // The cloud holds this entry beside the record's fields; the phone's JSON has no such field,
    // so the two would differ.
    cloud.erase("changesApplied");
    EXPECT_EQ(cloud, expected);
    EXPECT_EQ(phone.Logged("cannot be read and take the phone's values"), 1);

    // The log count starts again with a launch, so 0 means that this start found nothing
    // unreadable.
    Launch();
    EXPECT_EQ(phone.Logged("cannot be read"), 0) << "the piece went back whole";
  }
}

// A purchase made while the cloud's coins cannot be read writes them as the phone holds them, with the purchase, and a
// new phone of the paying player starts with them.
TEST_F(CloudRecordTest, APurchaseOverCoinsThatCannotBeReadReachesANewPhone) {
  Launch();
  Record().userLevelScore = {0, 310, 95};
  Wallet::SetCoin(500);
  phone.Frames(3);
  // Damages the coins alone, after the frames above have sent the rest of the record.
  phone.Services().SetCloudValue(UserPath() + "/coin", R"("lots")");
  Launch();
  EXPECT_EQ(Wallet::Coin(), 500);

  const Node button = Scenes::Spawn(Scenes::Root(), "Buy", [](const Node& node) {
    node->Add<Button>();
    node->Add<VaskIAPButton>("C_PACK_T1");  // 350 coins
  });
  phone.Frames();
  button->Get<Button>()->onClick.Emit();
  ASSERT_TRUE(phone.TapText("Sheet_Buy"));
  phone.Frames(5);
  ASSERT_EQ(Wallet::Coin(), 850);
  // The phone holds 500 and the pack adds 350. Sending only the step would leave 350 in the cloud,
  // as there is no readable number to add it to.
  EXPECT_EQ(InCloud("coin"), 850) << "as the phone holds it, not as the purchase's step from nothing";
  EXPECT_EQ(InCloud("deliveredPurchases"), json(Record().deliveredPurchases));
  EXPECT_EQ(phone.Logged("cannot be read"), 1);

  ChangePhone();
  Launch();
  EXPECT_EQ(Wallet::Coin(), 850);
  EXPECT_THAT(Record().userLevelScore, ElementsAre(0, 310, 95));
  // The purchase is listed once, and the balance of 850 shows that its coins were not given again
  // on the new phone.
  EXPECT_EQ(Record().deliveredPurchases.size(), 1);
  EXPECT_EQ(phone.Logged("cannot be read"), 0);
}

TEST_F(CloudRecordTest, ChangesMadeOfflineArriveAtTheNextConnection) {
  Launch();
  phone.services.offline = true;
  Launch();
  Wallet::SetCoin(300);
  // InCloud reads the sandbox's database directly, so it works while the phone is offline and
  // shows that nothing has arrived.
  EXPECT_EQ(InCloud("coin"), 0);

  phone.services.offline = false;
  Launch();
  EXPECT_EQ(Wallet::Coin(), 300);
  EXPECT_EQ(InCloud("coin"), 300);
}

// What a save holds reaches the cloud as one change, whole or not at all, once the save has gone through.
TEST_F(CloudRecordTest, WhatASaveHoldsReachesTheCloudAsOneChangeOnceItIsMade) {
  Launch();
  DataManager::Instance->SaveOnce([&] {
    Wallet::SetCoin(300);
    Inventory::PowerUpAmountAdd(PowerUpType::Pan, 4);
    Record().eventScores = {{"Spring", {0, 9}}};
    // A save within a save joins the outer one. Even after three frames nothing may be sent, and
    // later the cloud sees only the final 350, not the 300 set first.
    DataManager::Instance->SaveOnce([] { Wallet::SetCoin(350); });
    phone.Frames(3);
    EXPECT_EQ(InCloud("coin"), 0) << "sent before the outer save";
  });
  phone.Frames(3);
  EXPECT_EQ(InCloud("coin"), 350);
  EXPECT_EQ(InCloud("powerUpAmounts"), json(Record().powerUpAmounts));
  EXPECT_EQ(InCloud("eventScores"), json::parse(R"([{"eventName":"Spring","scores":[0,9]}])"));

  phone.Services().SetFault(SandboxService::Database, Fault::Fail);
  // The change is refused while the fault lasts; the launch after it must send it without any new
  // change to the coins.
  DataManager::Instance->SaveOnce([] { Wallet::SetCoin(400); });
  phone.Frames(3);
  phone.Services().SetFault(SandboxService::Database, Fault::None);
  Launch();
  EXPECT_EQ(InCloud("coin"), 400) << "a refused change is sent again";
}

TEST_F(CloudRecordTest, AChangeThatTheCloudRefusedOutlastsARestart) {
  Launch();
  phone.Services().SetFault(SandboxService::Database, Fault::Fail);
  Wallet::SetCoin(300);
  // The fault is not lifted by hand. The 300 expected in the cloud relies on Launch starting with
  // working services.
  Launch();
  EXPECT_EQ(Wallet::Coin(), 300);
  EXPECT_EQ(InCloud("coin"), 300);
}

TEST_F(CloudRecordTest, ARunThatNeverGotTheRecordIsKeptAndSentLater) {
  // Each of these keeps the record from arriving, by failing or hanging at a different point of
  // the start: the connection check, the sign-in or the database.
  const std::pair<SandboxService, Fault> kOutages[] = {{SandboxService::CloudCheck, Fault::Fail},
                                                       {SandboxService::GamesPlatform, Fault::Stall},
                                                       {SandboxService::Database, Fault::Fail},
                                                       {SandboxService::Database, Fault::Stall}};
  Launch();
  for (const auto& [service, fault] : kOutages) {
    SCOPED_TRACE(EnumName(service) + " " + EnumName(fault));
    // Gives every round the same starting point of 10 coins, whatever the round before left on the
    // phone and in the cloud.
    LaunchOver(R"({"coin": 10, "heart": 5})");
    LaunchWith(service, fault);
    Record().userLevelScore = {0, 500, 20};
    Record().iap = {"TIP_BOX_1"};
    Wallet::SetCoin(900);
    phone.Frames(5);
    EXPECT_EQ(InCloud("coin"), 10);

    // Meanwhile the record moved on, on another phone; what this run did is added to it.
    LaunchOver(R"({"coin": 15, "levelRemoveAd": 2, "iap": ["REMOVE_ADS_ALL"], "ownedTipBox": [0, 3],
                   "userLevelScore": [0, 100, 200, 300], "eventScores": [{"eventName": "Spring", "scores": [0, 4]}]})");
    // Coins merge as a gain: the run went from 10 to 900, which is 890, and 15 + 890 = 905. Level
    // scores keep the higher value for each level, and purchases are joined without loss from
    // either side.
    EXPECT_EQ(InCloud("coin"), 905);
    EXPECT_EQ(Wallet::Coin(), 905);
    EXPECT_EQ(InCloud("userLevelScore"), json({0, 500, 200, 300}));
    EXPECT_EQ(InCloud("levelRemoveAd"), 2);
    EXPECT_THAT(Record().iap, UnorderedElementsAre("TIP_BOX_1", "REMOVE_ADS_ALL"));
    EXPECT_THAT(Record().ownedTipBox, ElementsAre(0, 3));
    EXPECT_THAT(Record().eventScores, ElementsAre(EventScoreList{"Spring", {0, 4}}));
  }
}

TEST_F(CloudRecordTest, AnUnsentRecordNeverReplacesAnotherUsersOrAVeteransOnANewPhone) {
  Launch();
  Wallet::SetCoin(5000);
  phone.Frames(3);
  ChangePhone();
  LaunchWith(SandboxService::Database, Fault::Fail);
  // This phone never saw the 5000 coins. Its 30 count as earned from zero and are added, which
  // gives 5030.
  Wallet::SetCoin(30);
  Launch();
  EXPECT_EQ(InCloud("coin"), 5030);

  LaunchWith(SandboxService::Database, Fault::Fail);
  // With the account changed, what the phone holds for the first player must not flow into the
  // guest's record, so the coins are exactly 7.
  phone.services.account = "guest";
  LaunchOver(R"({"coin": 7})");
  EXPECT_EQ(Wallet::Coin(), 7);
}

// A record belongs to an account, and another account with no record of its own begins afresh on that phone.
TEST_F(CloudRecordTest, EachAccountOnAPhoneHasARecordOfItsOwn) {
  // The game is stopped before the account changes, so no running game sees the switch, and the
  // launch after it signs in as the new account.
  const auto signInAs = [&](const std::string& account) {
    phone.Kill();
    phone.services.account = account;
    Launch();
  };
  // As on a phone of its own.
  Launch();
  // Taken before anything is played, as the measure for every fresh account below. It is compared
  // as a whole, so any field carried over from another account shows up.
  const UserFirebaseDatabase newPlayers = Record();
  const auto expectANewPlayersRecord = [&] {
    EXPECT_EQ(CloudJson::Write(Record()), CloudJson::Write(newPlayers));
    EXPECT_EQ(DataManager::User().UserID, Sandbox::CloudUserId(phone.services.account));
    EXPECT_EQ(InCloud("coin"), 0);
    EXPECT_EQ(InCloud("iap"), json::array());
  };
  Record().iap = {"REMOVE_ADS_ALL"};
  Record().levelRemoveAd = 2;
  Record().deliveredPurchases = {"player-1"};
  Wallet::SetCoin(500);
  // Lets the record reach the cloud before the next account takes over the phone.
  phone.Frames(3);
  const UserFirebaseDatabase players = Record();

  signInAs("guest");
  expectANewPlayersRecord();
  Record().iap = {"TIP_BOX_1"};
  Wallet::SetCoin(30);
  phone.Frames(3);
  // And each account's record comes back whole, with nothing of the other's.
  signInAs("player");
  EXPECT_EQ(Record(), players);
  signInAs("guest");
  EXPECT_THAT(Record().iap, ElementsAre("TIP_BOX_1"));
  EXPECT_EQ(Wallet::Coin(), 30);

  // Signed in during a run on a new phone while the cloud could not be reached, and never sent.
  ChangePhone();
  // The start goes on without a sign-in. The fault is then lifted and the login made by hand, so
  // the account becomes known only in the middle of the run.
  LaunchWith(SandboxService::GamesPlatform, Fault::Fail);
  phone.Services().SetFault(SandboxService::GamesPlatform, Fault::None);
  GooglePlayServiceManager::Instance->Login();
  ASSERT_TRUE(phone.WaitUntil([] { return GooglePlayServiceManager::Instance->IsLogin; }));
  // No frames follow, so these coins are still unsent when the game is stopped. They belong to the
  // account signed in now and must not appear in the newcomer's record.
  Wallet::SetCoin(40);
  signInAs("newcomer");
  expectANewPlayersRecord();
}

// The tuning values give a new player more than the built-in counts. A second account begins a record on two phones of
// the first; what a new record holds is no gain.
TEST_F(CloudRecordTest, ANewRecordGainsOnlyWhatWasPlayedBeyondTheCountsItBeganWith) {
  // If the difference between these counts and the built-in ones passed for something played, it
  // would be added again on the second phone and the counts would grow past 5 and 2.
  const auto withTheDefaults = [](Sandbox& services) {
    services.SetRemoteValue("defaultAmountData", R"({"powerUpMouth": 5, "powerUpPan": 5, "powerUpMagicHat": 5,
                                                     "supportBomb": 2, "supportJoker": 2, "coinAmount": 0})");
  };
  // Kept before ChangePhone, so the loop can return to this phone. The loop also expects
  // ChangePhone to have named the second phone's folder after this one with "-next" added.
  const std::filesystem::path firstPhone = phone.config.dataFolder;
  Launch(withTheDefaults);
  ChangePhone();
  Launch();
  // The newer phone goes first and creates the second account's record. The first phone then meets
  // that record in the cloud while still holding the other account's save.
  for (const std::string& folder : {firstPhone.string() + "-next", firstPhone.string()}) {
    SCOPED_TRACE(folder);
    phone.Kill();
    phone.config.dataFolder = folder;
    phone.services.account = "second";
    Launch();
    EXPECT_THAT(Record().powerUpAmounts, ElementsAre(5, 5, 5));
    EXPECT_THAT(Record().supportAmounts, ElementsAre(2, 2));
    EXPECT_EQ(InCloud("powerUpAmounts"), json({5, 5, 5}));
    phone.services.account = "player";
  }
}

TEST_F(CloudRecordTest, WhatIsBoughtAfterASignInInMidRunIsNotThrownAway) {
  Launch();
  Wallet::SetCoin(5000);
  phone.Frames(3);
  ChangePhone();
  LaunchWith(SandboxService::GamesPlatform, Fault::Fail);
  phone.Services().SetFault(SandboxService::GamesPlatform, Fault::None);
  GooglePlayServiceManager::Instance->Login();
  ASSERT_TRUE(phone.WaitUntil([] { return GooglePlayServiceManager::Instance->IsLogin; }));
  // Bought after the sign-in but before this phone has shown the 5000 coins stored for the
  // account. The next launch must add the 30 to them and keep the purchase.
  Record().iap = {"TIP_BOX_1"};
  Wallet::SetCoin(30);
  phone.Frames();

  Launch();
  EXPECT_EQ(InCloud("coin"), 5030);
  EXPECT_THAT(Record().iap, ElementsAre("TIP_BOX_1"));
}

TEST_F(CloudRecordTest, AnOutdatedSaveTakesItsCloudRecordWithIt) {
  Launch();
  // This is the version of the save on the phone, a different field from the record's own version.
  // With 45 the save counts as outdated, and the next launch starts from zero on the phone and in
  // the cloud alike.
  DataManager::User().Version = 45;
  Wallet::SetCoin(800);
  Launch();
  EXPECT_EQ(Wallet::Coin(), 0);
  EXPECT_EQ(InCloud("coin"), 0);
}

TEST_F(CloudRecordTest, AStoredIdOpensNobodyElsesRecord) {
  Launch();
  Wallet::SetCoin(800);
  phone.Frames(3);
  const std::string owner = DataManager::User().UserID;
  // The owner's plain id, a path that leads back to it, and a path to a single field below it.
  // None may open the owner's record from a save file alone.
  for (const std::string& id : {owner, "x/../" + owner, owner + "/coin"}) {
    ChangePhone();
    UserSave forged = SaveFile::Read(SampleSave("fresh.hl"));
    forged.UserID = id;
    PutOnDisk(SaveFile::Write(forged));
    // Without a sign-in the id in the save is all the game has to go by. It must neither fetch the
    // 800 coins nor send the 1 set below over them.
    LaunchWith(SandboxService::GamesPlatform, Fault::Fail);
    EXPECT_EQ(Wallet::Coin(), 0) << id;
    Wallet::SetCoin(1);
    EXPECT_EQ(InCloud("coin"), 800) << id;
  }
}

TEST_F(CloudRecordTest, TheFriendsBoardCatchesUpWithThePlayersScores) {
  const std::string board = "FB_Users/" + Sandbox::SocialId("player");
  Launch([&](Sandbox& services) { services.SetCloudValue(board, R"({"userLevelScore": [0, 900]})"); });
  // Level 1 is better on the board (900 against 100) and level 2 only on the phone, so the merged
  // board must take the higher score of each, 900 and 200.
  Record().userLevelScore = {0, 100, 200};
  FacebookGamingServiceManager::Instance->FacebookLogin();
  // The board must be loaded before the updates below, which add level 3 and an event to the
  // merged scores.
  ASSERT_TRUE(phone.WaitUntil([] { return Cloud()->UserFacebookFirebaseDatabase.has_value(); }));
  Cloud()->UpdateDataUserFacebookLevelScore(3, 40);
  Cloud()->UpdateEventScoreFacebook("Spring", {0, 4});
  EXPECT_EQ(
      json::parse(*phone.Services().CloudValue(board)),
      json::parse(
          R"({"userLevelScore": [0, 900, 200, 40], "eventScores": [{"eventName": "Spring", "scores": [0, 4]}]})"));
}

TEST_F(CloudRecordTest, AFriendIsListedOnceAndOnlyWithScores) {
  Launch([](Sandbox& services) { services.SetCloudValue("FB_Users/ada", R"({"userLevelScore": [0, 900]})"); });
  auto& social = *FacebookGamingServiceManager::Instance;
  social.userFriendsList = {{"ada", "Ada"}, {"can", "Can"}};
  // Ada is asked for twice but may be listed once, and Can has no scores in the database. The last
  // id is a path into Ada's entry, not a friend's id. Exactly one of the four lookups logs a
  // failure.
  for (const char* id : {"ada", "ada", "can", "ada/userLevelScore"}) Cloud()->FindFacebookFriendInDatabase(id, id, {});
  phone.Frames(3);
  ASSERT_EQ(social.userFriendDataList.size(), 1);
  EXPECT_THAT(social.userFriendDataList[0].userLevelScore, ElementsAre(0, 900));
  EXPECT_EQ(social.userFriendsList.size(), 1);
  EXPECT_EQ(phone.Logged("FindFacebookFriendInDatabase Task Failed"), 1);
}

using Outage = std::tuple<SandboxService, Fault>;

// The parameter is one service and the way it misbehaves. Only TEST_P cases have one, so the
// shared steps take service and fault as arguments and a plain TEST_F can use them too.
class OutageTest : public PlayerTest, public testing::WithParamInterface<Outage> {
 protected:
  void ReachALevelAndThenTheMenu(SandboxService service, Fault fault) {
    phone.frameSeconds = 0.05f;
    LaunchWith(service, fault);
    Shortcuts::WaitForScene(phone, "GameScene");
    // Marks the first play as done without finishing the level, so the second launch leads to the
    // menu instead of back into a level. Both starts run under the same fault.
    Prefs::SetInt(PlayerPrefKey::IS_IT_FIRST_PLAY, 0);
    phone.Frames();
    LaunchWith(service, fault);
    Shortcuts::WaitForScene(phone, "MainMenu");
  }
};

TEST_F(OutageTest, TheGameStartsOffline) {
  phone.services.offline = true;
  // Fault::None leaves the database itself working; being offline is the only trouble here.
  ReachALevelAndThenTheMenu(SandboxService::Database, Fault::None);
}

TEST_P(OutageTest, TheGameStartsWhateverAServiceDoes) {
  ReachALevelAndThenTheMenu(get<0>(GetParam()), get<1>(GetParam()));
}

// Takes the services from the enum, so a new one is covered without a change here. The name joins
// both parts without a separator, such as DatabaseStall, because test names should hold only
// letters and digits and must be unique.
INSTANTIATE_TEST_SUITE_P(Each, OutageTest,
                         testing::Combine(testing::ValuesIn(EnumValues<SandboxService>()),
                                          testing::Values(Fault::Fail, Fault::Stall, Fault::Rubbish)),
                         [](const auto& test) { return EnumName(get<0>(test.param)) + EnumName(get<1>(test.param)); });

}  // namespace
