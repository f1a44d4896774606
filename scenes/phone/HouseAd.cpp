/*
 * Builds an advertisement and runs it on a clock of its own. ShowAd sets the type and length and
 * lays out the pieces, then OnFrame adds up the time and Show poses everything from `elapsed_` and
 * `bounce_` alone. The view ends when the time is up or the cross is pressed. A press on the dish
 * doesn't end it, but is remembered and goes out with the answer.
 */
#include "scenes/phone/HouseAd.h"

#include <cmath>

#include "engine/animation/Curve.h"
#include "scenes/kit/Kit.h"
#include "scenes/phone/PhoneViews.h"

namespace {

void BuildDish(const Node& canvas, const Ref<HouseAd>& ad) {
  constexpr Vec2 kCentre{0, 90};
  kit::Picture(canvas, "fx/glow", kCentre, Vec2(1200), kit::kSaffron.WithAlpha(0.8f));
  ad->rays = kit::Picture(canvas, "fx/rays", kCentre, Vec2(1250), kit::kSaffron.WithAlpha(0.6f))->Object();

  ad->dish = canvas->AddChild("Dish", kCentre, {1000, 300});
  ad->dish->Add<Button>()->onClick.Add(Bind(ad, &HouseAd::OnClick_Dish));
  kit::Picture(ad->dish, "board/skewer_shaft", {40, 0}, {760, 32});
  kit::Picture(ad->dish, "board/skewer_tip", {458, 0}, {80, 32});
  kit::Icon(ad->dish, "board/skewer_handle", {-410, 0}, 175);
  for (const char* food : {"meat", "pepper", "meatball", "tomato"}) {
    // The count of foods so far gives the place, so this must come before the push: x runs -215,
    // -40, 135, 310.
    const float x = -215 + 175 * static_cast<float>(ad->foods.size());
    ad->foods.push_back(kit::Icon(ad->dish, std::string("board/food_") + food, {x, 0}, 210)->Object());
  }
}

void BuildHouseAd(const Node& canvas, const Ref<HouseAd>& ad) {
  kit::Backdrop(canvas, "brand/pattern_night");
  BuildDish(canvas, ad);
  kit::Text(canvas, "Ad_Headline", kit::kHuge.Wrapping().Colored(kit::kSaffron), {0, 680}, {900, 300});
  kit::Text(canvas, "Ad_Tagline", kit::kTitle.Wrapping(), {0, -500}, {860, 200});

  const Node mark = kit::Picture(canvas, "ui/pill", {-380, 1040}, {240, 84})->Object();
  kit::Text(mark, "Ad_Mark", kit::kCaption);
  const Node close = kit::Icon(canvas, "ui/close", {440, 1040}, 132)->Object();
  close->name = "Close";
  close->Add<Button>()->onClick.Add(Bind(ad, &HouseAd::OnClick_Close));

  ad->countdown = kit::Label(canvas, kit::kNumber, {0, -860});
  ad->progress = kit::Bar(canvas, {0, -960}, 860, "ui/bar_fill_saffron");
}

}  // namespace

void PhoneViews::ShowAd(AdType type, float seconds, Callback<AdViewing> onClosed) {
  OpenPhoneView<HouseAd>("HouseAd", std::move(onClosed), [&](const Node& canvas, const Ref<HouseAd>& ad) {
    // OnCreate already calls Show, which reads the type, the length and the pieces, so all of them
    // have to be set within this callback.
    ad->type = type;
    ad->seconds = seconds;
    BuildHouseAd(canvas, ad);
  });
}

void HouseAd::OnCreate() {
  PhoneView::OnCreate();
  // Poses the pieces at time 0, so that the foods don't appear at full size before the first
  // frame.
  Show();
}

void HouseAd::OnFrame() {
  elapsed_ += Time::RealDelta();
  bounce_ = std::max(0.0f, bounce_ - Time::RealDelta());
  Show();
  if (elapsed_ >= seconds) Finish({.watchedToEnd = true, .clicked = clicked_});
}

void HouseAd::OnClick_Dish() {
  clicked_ = true;
  // Show turns this into a scale of 1.125, which sinks back to 1 in a quarter of a second. Another
  // press starts it afresh.
  bounce_ = 0.25f;
}

void HouseAd::Show() {
  rays->localAngles.z = -20 * elapsed_;
  dish->localAngles.z = 18 + 3 * std::sin(2 * elapsed_);
  dish->localScale = Vec3(1 + bounce_ / 2);
  const Curve pop = Curve::Overshoot();
  for (size_t i = 0; i < foods.size(); ++i) {
    // Food i starts to grow at 0.4 * i seconds and has run through the curve a third of a second
    // later: the first from 0 to 0.33, the fourth from 1.2 to 1.53.
    foods[i]->localScale = Vec3(pop.Evaluate(3 * elapsed_ - 1.2f * static_cast<float>(i)));
  }
  progress->SetValue(elapsed_ / seconds);
  // Rounded up, so 4.2 seconds left read as 5. The floor of 1 keeps a 0 from showing on the last
  // frame, when `elapsed_` has reached or passed the end.
  countdown->SetKey(type == AdType::RewardedVideo ? "Ad_RewardIn" : "Ad_EndsIn",
                    {{"count", std::max(1, static_cast<int>(std::ceil(seconds - elapsed_)))}});
}
