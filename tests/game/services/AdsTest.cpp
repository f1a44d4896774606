/*
 * These tests ask AdManager for rewarded videos and interstitials, play, close or hold up the
 * HouseAd that opens, and then check the callbacks, the game's time scale and the events reported.
 * AskForVideo ties a request to the three counters, while ShowsInterstitial repeats requests until
 * an ad opens and then closes it. OpenMenu comes first in each test. The pacing tests depend on
 * the order of their steps, since each ad shown changes when the next may come.
 */
#include "game/foundation/audio/MusicManager.h"
#include "game/services/ads/AdManager.h"
#include "scenes/phone/HouseAd.h"
#include "tests/support/ServicesTest.h"

namespace {

class AdsTest : public ServicesTest {
 protected:
  // The frames after the request let the ad open or the request be refused before the caller
  // looks.
  void AskForVideo() {
    Ads::AdManager::Instance->RewardedAd->Show(AdRewardType::Heart, Counting(rewards), Counting(failures),
                                               Counting(closes));
    phone.Frames();
  }
  // Needs an open ad. ASSERT_TRUE leaves only this helper when the tap fails, so the caller runs
  // on.
  void CloseAd() { ASSERT_TRUE(phone.Tap(Scenes::Find<HouseAd>()->Object()->Find("Close"))); }

  // Answers whether one of that many requests showed an ad, and closes it.
  bool ShowsInterstitial(int requests = 1) {
    // Stops at the first ad shown, so a false answer means that every one of the requests was
    // refused.
    for (int i = 0; i < requests; ++i) {
      Ads::AdManager::Instance->InterstitialAd->Show();
      phone.Frames();
      if (!Scenes::Find<HouseAd>()) continue;
      CloseAd();
      phone.Advance(1);
      return true;
    }
    return false;
  }
  static void Wait(int seconds) { Runtime::Current().JumpClock(std::chrono::seconds(seconds)); }

  // Running totals within one test, never reset between requests. Each test gets its own fixture
  // and starts from zero.
  int rewards = 0, failures = 0, closes = 0;
};

TEST_F(AdsTest, AVideoHoldsTheGameStillAndPaysOnlyWhenWatchedToItsEnd) {
  OpenMenu();
  // A scale other than 1 shows that the ad gives back the scale it found, not a fixed one.
  Time::SetScale(0.5f);
  AskForVideo();
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_FALSE(MusicManager::Instance->IsOn());
  CloseAd();
  EXPECT_EQ(std::tuple(rewards, failures, closes), std::tuple(0, 0, 1));
  EXPECT_EQ(CountEvents("ad_rejected"), 1);

  // The second takes focus before the first has given it back.
  AskForVideo();
  // The video pays between 4.5 and 5.7 seconds after it opens, so the two steps lie on either side
  // of its end. Had the second ad remembered the scale it met as its own, the game could stay at 0
  // instead of returning to 0.5.
  phone.Advance(4.5f);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_EQ(rewards, 0);
  phone.Advance(1.2f);
  EXPECT_EQ(std::tuple(rewards, failures, closes), std::tuple(1, 0, 2));
  EXPECT_EQ(Time::Scale(), 0.5f);
  EXPECT_TRUE(MusicManager::Instance->IsOn());
  EXPECT_EQ(CountEvents("ad_impression"), 2);
}

TEST_F(AdsTest, AVideoThatCannotShowFailsAndLeavesTheGameRunning) {
  OpenMenu();
  for (const Fault fault : {Fault::Fail, Fault::Stall, Fault::None}) {
    Services().SetFault(SandboxService::Ads, fault);
    // Fault::None serves as the offline case, so each pass has one cause of failure: a failing
    // service, a stalled one, or no connection.
    Services().SetOffline(fault == Fault::None);
    AskForVideo();
    phone.Advance(0.6f);
    EXPECT_EQ(Time::Scale(), 1);
  }
  EXPECT_EQ(std::tuple(rewards, failures, closes), std::tuple(0, 3, 0));
  EXPECT_EQ(CountEvents("ad_failed ad_failed_reason=Rewarded_not_available"), 2);
}

TEST_F(AdsTest, AnAdThatTheServiceNeverOpensGivesTheGameBackAndALateOnePaysNothing) {
  OpenMenu(10);
  Wait(1000);
  // This uses up the request that only loads, so the interstitial request in the loop below has an
  // ad to open.
  ASSERT_FALSE(ShowsInterstitial()) << "the first request only loads one";
  const std::function<void()> requests[] = {[] { Ads::AdManager::Instance->InterstitialAd->Show(); },
                                            [this] {
                                              Ads::AdManager::Instance->RewardedAd->Show(
                                                  AdRewardType::Heart, Counting(rewards), Counting(failures),
                                                  Counting(closes));
                                            }};
  for (const auto& request : requests) {
    request();
    // The stall is set after the request, so the request is accepted and the game already stands
    // still. At 9 seconds it is still held, and at 11 it has been given back.
    Services().SetFault(SandboxService::Ads, Fault::Stall);
    phone.Advance(9);
    EXPECT_EQ(Time::Scale(), 0);
    phone.Advance(2);
    EXPECT_EQ(Time::Scale(), 1);

    Services().SetFault(SandboxService::Ads, Fault::None);
    phone.Frames();
    // The ad opens after the game gave up on it. Watching it to the end must add neither a reward
    // nor a close to the one failure already counted for the video.
    ASSERT_TRUE(Scenes::Find<HouseAd>());
    phone.Advance(6);  // watched to its end
    EXPECT_FALSE(Scenes::Find<HouseAd>());
  }
  EXPECT_EQ(std::tuple(rewards, failures, closes), std::tuple(0, 1, 0));
  EXPECT_EQ(CountEvents("ad_failed ad_failed_reason=Interstitial_not_opened"), 1);
  EXPECT_EQ(CountEvents("ad_failed ad_failed_reason=Rewarded_not_opened"), 1);
}

TEST_F(AdsTest, InterstitialsSpareNewPlayersAndKeepTheirDistance) {
  OpenMenu(9);
  // The long wait rules out the five-minute limit, so the level alone explains the refusals.
  Wait(1000);
  EXPECT_FALSE(ShowsInterstitial(30)) << "below level 10";

  OpenMenu(10);
  Wait(280);
  EXPECT_FALSE(ShowsInterstitial(30)) << "in the first five minutes";
  Wait(20);
  EXPECT_FALSE(ShowsInterstitial()) << "the first request only loads one";
  EXPECT_TRUE(ShowsInterstitial());

  EXPECT_FALSE(ShowsInterstitial(30)) << "within 45 seconds of the last";
  phone.Advance(45);
  EXPECT_TRUE(ShowsInterstitial());

  phone.Advance(45);
  // The 45 seconds are over, yet 24 requests are still refused. Distance in time is not enough
  // here; the count of requests since the last ad matters too.
  EXPECT_FALSE(ShowsInterstitial(24));
  EXPECT_TRUE(ShowsInterstitial()) << "the 25th request";

  phone.Advance(45);
  // With 245 seconds gone, a single request would be enough, as the last line of this test shows.
  // The refusal after the video therefore comes from the video, even though it was closed early
  // and paid nothing.
  Wait(200);
  AskForVideo();
  CloseAd();
  EXPECT_FALSE(ShowsInterstitial()) << "a video restarts the pacing too";
  phone.Advance(45);
  Wait(200);
  EXPECT_TRUE(ShowsInterstitial());
}

TEST_F(AdsTest, AdRemovalEndsInterstitialsAndThenPaysVideosAtOnce) {
  OpenMenu(10);
  Wait(1000);
  // Level 1 stops interstitials but still opens videos, which CloseAd confirms by finding one to
  // close. Three requests are enough to get past the one that only loads.
  DataManager::Record().levelRemoveAd = 1;
  EXPECT_FALSE(ShowsInterstitial(3));
  AskForVideo();
  CloseAd();

  DataManager::Record().levelRemoveAd = 2;
  AskForVideo();
  EXPECT_FALSE(Scenes::Find<HouseAd>());
  // The single reward belongs to the request at level 2, since the video before it was closed
  // early.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(CountEvents("ad_shown ad_network=IAP"), 1);
}

TEST_F(AdsTest, TheServiceHearsTheStoredConsentAtEveryStartAndEachPause) {
  OpenMenu();
  EXPECT_EQ(Services().State().adConsent, true);
  Ads::AdManager::SetConsent(false);
  phone.Frames();
  OpenMenu();
  EXPECT_EQ(Services().State().adConsent, false);
  Services().SetPaused(true);
  EXPECT_TRUE(Services().State().adsPaused);
}

}  // namespace
