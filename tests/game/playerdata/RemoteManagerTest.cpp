/*
 * Runs the game against a service that supplies remote values and checks what RemoteManager makes
 * of them. One test gives usable values and reads the parsed results. The other two pass a table
 * of bad values and a few good ones to a shared helper, which sets them all before the game
 * starts. Results are then read from RemoteManager::Instance and from the phone's log.
 */
#include "PlayerTest.h"

namespace {

using testing::ElementsAre;

// The key is what the service knows the value by, while the name is what the warning prints. They
// can differ by more than case: eventDates is logged as "Event Dates".
struct BadValue {
  std::string key, name, value;
};

class RemoteManagerTest : public PlayerTest {
 protected:
  // Starts the game with the bad values and the good ones on the service, and checks that each bad one was refused
  // with its warning and left its key at the built-in default.
  void LaunchRefusing(const std::vector<BadValue>& bad, const std::map<std::string, std::string>& good) {
    // The values must be on the service before the start, because the checks below look at what
    // that start took from it.
    Launch([&](Sandbox& services) {
      for (const auto& value : bad) services.SetRemoteValue(value.key, value.value);
      for (const auto& [key, value] : good) services.SetRemoteValue(key, value);
    });
    // A separately constructed RemoteManager supplies the built-in defaults to compare with, so a
    // change to a default needs no change here.
    const auto values = RemoteManager::Instance->GetDefaults(), builtIn = RemoteManager().GetDefaults();
    for (const auto& value : bad) {
      EXPECT_EQ(phone.Logged("Remote GetValue failed for " + value.name), 1) << value.key;
      EXPECT_EQ(values.at(value.key), builtIn.at(value.key));
    }
    // The total equals the number of bad values, so a warning about a good value, or about a key
    // that is in neither table, also fails the test.
    EXPECT_EQ(phone.Logged("Remote GetValue failed"), std::ssize(bad));
  }
};

// Consume types may come as a name or a number: "heart_h" is a name, 2 gives powerup_pan, and
// "gems" is accepted as another word for coin. The fraction in 1.5 seconds must survive as well.
TEST_F(RemoteManagerTest, TakesTheServicesValues) {
  Launch([](Sandbox& services) {
    services.SetRemoteValue("heartFillMinutes", "25");
    services.SetRemoteValue("latestVersion", "51");
    services.SetRemoteValue("adDensity", R"({"seconds": 1.5, "count": 2, "firstBlockSeconds": 3, "minLevel": 4})");
    services.SetRemoteValue("staticConsumableIAPData", R"({"PACK_DUMO": {"discountValue": 30, "consumeData": [
        {"type": "heart_h", "quantity": 2}, {"type": 2, "quantity": 3}, {"type": "gems", "quantity": 4}]}})");
  });
  const RemoteManager& remote = *RemoteManager::Instance;
  EXPECT_EQ(phone.Logged("Remote GetValue failed"), 0);
  EXPECT_EQ(remote.HeartFillMinutes, 25);
  EXPECT_FALSE(RemoteManager::IsUpToDateVersion());
  EXPECT_EQ(remote.AdDensity.ToString(), "seconds: 1.5, count: 2, firstBlockSeconds: 3, minLevel: 4, ");
  EXPECT_THAT(remote.StaticConsumableIapData.at("PACK_DUMO").consumeData,
              ElementsAre(ConsumeData(ConsumeType::heart_h, 2), ConsumeData(ConsumeType::powerup_pan, 3),
                          ConsumeData(ConsumeType::coin, 4)));
}

TEST_F(RemoteManagerTest, AValueThatCannotBeUsedCostsOnlyItself) {
  // Many of these are well-formed JSON that still has to be refused. For instance, 4294967301 is
  // 2^32 + 5, so cutting it to 32 bits would quietly give 5 hearts. Some values are JSON strings
  // that hold further JSON, so the inner text must be checked too: "null" in quotes is no usable
  // price table. The last one nests 100,000 brackets, which could exhaust the stack of a parser
  // that recurses for each level.
  LaunchRefusing(
      {
          {"heartFillMinutes", "HeartFillMinutes", "0"},
          {"maxHeart", "MaxHeart", "4294967301"},
          {"adPlaces", "AdPlaces", R"("{oops")"},
          {"adDensity", "AdDensity", R"({"seconds": 5})"},
          {"softPriceValues", "SoftPriceValues", R"("null")"},
          {"supportData", "SupportData", R"([{"price": 1, "value": 1}, {"price": -1, "value": 1}])"},
          {"powerUpData", "PowerUpData", R"([{"price": 1, "value": 1}, null, null])"},
          {"tipBoxData", "TipBoxData", "[1, 2, 3]"},
          {"powerUpUnlockLevel", "PowerUpUnlockLevel", R"({"0": 1, "1": 2, "2": 3})"},
          {"staticConsumableIAPData", "StaticConsumableIapData",
           R"({"A": {"consumeData": [{"type": 26, "quantity": 1}]}})"},
          {"eventDates", "Event Dates", '"' + std::string(100'000, '[') + std::string(100'000, ']') + '"'},
      },
      {{"maxSandboxEventBlockVersion", "12"}});
  EXPECT_EQ(RemoteManager::Instance->MaxSandboxEventBlockVersion, 12);
}

// Goods are handed out in amounts of at least 1, while a price may be 0.
TEST_F(RemoteManagerTest, AValueThatGivesNothingOrNeverEndsIsRefused) {
  // A single bad entry is enough to refuse the whole value: in adRewardData just heart is 0, and
  // in supportData the first entry is fine. 1e40 is valid JSON but lies beyond the largest float,
  // about 3.4e38.
  LaunchRefusing(
      {
          {"softPriceValues", "SoftPriceValues", R"({
              "heart": {"price": 75, "value": 5}, "extraOrder": {"price": 200, "value": 0},
              "shareReward": {"price": 50, "value": 0}, "fbConnectReward": {"price": 50, "value": 0},
              "trovixLoginReward": {"price": 75, "value": 0}})"},
          {"adRewardData", "AdRewardData", R"({
              "endgameTip": 2, "questComplete": 2, "powerUpMouth": 1, "powerUpPan": 1, "powerUpHat": 1,
              "supportJoker": 1, "supportBomb": 1, "extraOrder": 1, "heart": 0, "wheel": 1})"},
          {"adDensity", "AdDensity", R"({"seconds": 1e40, "count": 2, "firstBlockSeconds": 3, "minLevel": 4})"},
          {"supportData", "SupportData", R"([{"price": 200, "value": 3}, {"price": 400, "value": 0}])"},
          {"staticConsumableIAPData", "StaticConsumableIapData",
           R"({"PACK_DUMO": {"consumeData": [{"type": "coin", "quantity": 2500}, {"type": "heart_h", "quantity": 0}]}})"},
          {"limitedTimeIAPOffers", "LimitedTimeIapOffers",
           R"([{"iapId": "OFFER_VALENTINE", "payouts": [{"type": "powerup_mouth", "quantity": 0}]}])"},
      },
      {
          {"powerUpData", R"([{"price": 0, "value": 3}, {"price": 350, "value": 3}, {"price": 450, "value": 3}])"},
          {"defaultAmountData", R"({"powerUpMouth": 0, "powerUpPan": 0, "powerUpMagicHat": 0, "supportBomb": 0,
                                    "supportJoker": 0, "coinAmount": 0})"},
      });
  // Zero is fine for a price and for the amounts in defaultAmountData, so these values must arrive
  // instead of being refused with the others.
  const RemoteManager& remote = *RemoteManager::Instance;
  EXPECT_EQ(remote.PowerUpData.at(0).price, 0);
  EXPECT_EQ(remote.DefaultAmountData.supportBomb, 0);
}

}  // namespace
