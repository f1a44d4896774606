#pragma once

#include "MainMenuTest.h"
#include "tools/playtest/phone/Popups.h"

// The whole game, with the touches that buying and winning take.
class ShopTest : public MainMenuTest {
 protected:
  ShopTest() { phone.frameSeconds = 1.0f / 20; }

  // For the next launch.
  void SetRemote(const std::string& key, const std::string& json) {
    phone.Start();
    phone.Services().SetRemoteValue(key, json);
  }

  // The texts that show on an object, in the order they are drawn.
  static std::vector<std::string> Texts(const Node& node) {
    std::vector<std::string> texts;
    for (const Ref<Label>& label : node->GetAllInChildren<Label>()) {
      if (label->IsLive() && !label->Text().empty()) texts.push_back(label->Text());
    }
    return texts;
  }

  // In the popup that is open, or else on the store page.
  static Node BuyButton(const std::string& productId) {
    Node found;
    Scenes::Root()->Walk([&](SceneObject& each) {
      if (each.name == "Buy " + productId && Sight::IsShown(&each)) found = &each;
    });
    return found;
  }

  void PressBuy(const std::string& productId) { ASSERT_TRUE(phone.Tap(BuyButton(productId), 30)) << productId; }

  void Buy(const std::string& productId) {
    PressBuy(productId);
    TapText("Sheet_Buy");
    phone.Advance(0.5f);
  }

  // A second tap lands where the first did, in the very next frames.
  void TapTwice(const Node& node) {
    ASSERT_TRUE(phone.Tap(node, 10));
    phone.Tap(Sight::PositionOf(node));
  }

  // Ends with the win popup open.
  void Win(int level) {
    Shortcuts::OpenLevel(phone, level);
    PlayToWin();
  }
};
