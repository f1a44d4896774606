/*
 * Checks two pieces of the kit in a running canvas: that a popup blocks taps behind it only while
 * open, and that a price button keeps a long number within its face.
 */
#include "scenes/kit/Kit.h"
#include "tests/support/UiTest.h"

namespace {

struct TestPanel : Component {
  void Open() { Object()->Get<Canvas>()->SetEnabled(true); }
  void Close() { Object()->Get<Canvas>()->SetEnabled(false); }
};

using KitTest = UiTest;

TEST_F(KitTest, APopupShieldsTheWholeWindowWhileOpenAndSpringsInEachTime) {
  int clicksBehind = 0;
  SpawnCanvas([&](Node canvas) {
    kit::MakeButton(canvas->AddChild("Behind", {}, kBleedSize), Bind(canvas, [&] { ++clicksBehind; }));
  });
  kit::Screen<TestPanel> popup;
  Spawn([&](Node root) { popup = kit::Popup<TestPanel>(root, "Kit_Free"); });
  Camera::Main().screenSize = {1920, 1080};
  // With game time stopped, the popup must still spring in, so its animation cannot depend on
  // scaled time.
  Time::SetScale(0);
  const auto width = [&] { return popup.body->WorldRect().Size().x * kPixelsPerUnit; };

  // The second round shows that the spring starts small again after a close, not only at the first
  // opening.
  for (int round = 0; round < 2; ++round) {
    popup.panel->Open();
    Frames();
    EXPECT_LT(width(), 800);
    Advance(0.5f);
    EXPECT_NEAR(width(), 900, 0.1f);
    Tap({-2000, 0});
    // The tap beside the open popup must not count: clicks stay at 0 in the first round and 1 in
    // the second, and the same tap after closing adds one.
    EXPECT_EQ(clicksBehind, round);
    Tap(popup.body->Find("Close")->Position() * kPixelsPerUnit);
    Tap({-2000, 0});
    EXPECT_EQ(clicksBehind, round + 1);
  }
}

TEST_F(KitTest, ALongPriceShrinksToStayOnItsButtonBesideTheCoin) {
  kit::ButtonParts price;
  SpawnCanvas([&](Node canvas) { price = kit::PriceButton(canvas, {}, nullptr, {300, 150}); });
  price.label->SetNumber(123456);
  Frames();
  const Rect face = price.node->WorldRect();
  const Rect coin = price.icon->Object()->WorldRect();
  const Rect text = price.label->Object()->WorldRect();
  EXPECT_TRUE(face.min.x < coin.min.x && coin.max.x < text.min.x && text.max.x < face.max.x);
  EXPECT_FALSE(price.label->Overflows());
}

}  // namespace
