#include "game/playerdata/remote/RemoteManager.h"
#include "game/services/store/VaskIAPStoreListener.h"
#include "tests/support/GameTest.h"

namespace {

using StartUpTest = GameTest;

TEST_F(StartUpTest, TheGameCanUseEveryValueThatANewSandboxServes) {
  Shortcuts::OpenMenu(phone);
  EXPECT_EQ(phone.Logged("Remote GetValue failed"), 0);
  const RemoteManager& remote = *RemoteManager::Instance;
  EXPECT_EQ(remote.AdRewardData.endgameTip, 2);
  EXPECT_EQ(remote.EventDates.at(0).endDateTime, "2026/03/16 12:00:00");

  // A purchase of the offer that is delivered in a later run takes its goods from the catalogue.
  const LimitedTimeIAPOffer& offer = remote.LimitedTimeIapOffers.at(0);
  const Product product = VaskIAPStoreListener::Instance().GetProduct(offer.iapId).value();
  std::vector<ConsumeData> goods;
  for (const Payout& payout : product.definition.payouts) goods.emplace_back(payout.subtype, payout.quantity);
  EXPECT_EQ(offer.payouts, goods);
}

}  // namespace
