#include "PlayerTest.h"

namespace {

using RemoteManagerTest = PlayerTest;
using testing::ElementsAre;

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
  const struct {
    std::string key, name, value;
  } kCases[] = {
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
  };
  Launch([&](Sandbox& services) {
    for (const auto& bad : kCases) services.SetRemoteValue(bad.key, bad.value);
    services.SetRemoteValue("maxSandboxEventBlockVersion", "12");
  });
  const auto values = RemoteManager::Instance->GetDefaults(), builtIn = RemoteManager().GetDefaults();
  for (const auto& bad : kCases) {
    EXPECT_EQ(phone.Logged("Remote GetValue failed for " + bad.name), 1) << bad.key;
    EXPECT_EQ(values.at(bad.key), builtIn.at(bad.key));
  }
  EXPECT_EQ(RemoteManager::Instance->MaxSandboxEventBlockVersion, 12);
}

}  // namespace
