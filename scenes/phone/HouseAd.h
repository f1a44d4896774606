#pragma once

#include <vector>

#include "platform/PhoneScreens.h"
#include "scenes/phone/PhoneView.h"

class Label;
class Slider;

// Plays the advertisement for Dumo's own grill house and closes it at its end. Game time stands still meanwhile, so
// everything here moves by real time.
class HouseAd : public PhoneView<AdViewing> {
 public:
  using PhoneView::PhoneView;

  void OnCreate() override;
  void OnFrame() override;

  void OnClick_Close() { Finish({.clicked = clicked_}); }
  void OnClick_Dish();

  AdType type = AdType::RewardedVideo;
  float seconds = 0;
  Node rays, dish;
  // Threaded one after the other.
  std::vector<Node> foods;
  Ref<Slider> progress;
  Ref<Label> countdown;

 private:
  void Show();

  float elapsed_ = 0, bounce_ = 0;
  bool clicked_ = false;
};
