/*
 * Builds the header's two counters, hearts and coins, on one shared pill of an icon, a label and,
 * where wanted, a plus badge. Each builder takes the finished pill, adds the component that writes
 * its numbers, and makes the whole pill the button, so the plus is only a picture.
 */
#include "game/playerdata/goods/TextUpdater.h"
#include "game/playerdata/hearts/HeartController.h"
#include "scenes/kit/Kit.h"
#include "scenes/player/PlayerScreens.h"

namespace {

constexpr float kPillWidth = 340;
// Between the icon and the plus.
constexpr Vec2 kTextBox{200, 70};

// A counter that is touched as a whole.
kit::Parts Pill(const Node& parent, std::string name, Sprite icon, Vec2 position) {
  const kit::Parts pill = kit::Counter(parent, icon, position, kPillWidth);
  pill.node->name = std::move(name);
  pill.icon->Object()->SetSize({120, 120});
  pill.label->Object()->anchoredPosition.x = 10;
  pill.label->Object()->SetSize(kTextBox);
  return pill;
}

// The centre lies at 340 / 2 - 16 = 154, so the badge, 84 wide, reaches 196 and stands 26 out over
// the pill's end at 170.
Ref<Image> Plus(const Node& pill) { return kit::Icon(pill, "ui/badge_plus", {kPillWidth / 2 - 16, 0}, 84); }

}  // namespace

Node BuildHeartWidget(const Node& parent, Vec2 position) {
  const kit::Parts pill = Pill(parent, "Hearts", "ui/heart", position);
  const auto hearts = pill.node->Add<HeartController>();
  hearts->areaText = pill.icon->Object();
  hearts->heartAmount = kit::Label(hearts->areaText, kit::kNumber.Sized(54), {0, 4});
  hearts->infiniteImage = kit::Icon(pill, "ui/heart_infinite", hearts->areaText->anchoredPosition, 120);
  hearts->infiniteImage->Object()->SetActive(false);
  hearts->counterText = pill.label;
  hearts->fullText = kit::Text(pill, "Heart_Full", kit::kNumber.Sized(46), {24, 0}, kTextBox);
  hearts->plusImage = Plus(pill);
  hearts->heartButton = kit::MakeButton(pill, Bind(hearts, &HeartController::OnClick_Heart));
  hearts->heartButton->dimmedGroup = nullptr;  // full hearts are nothing to grey out
  return pill;
}

Node BuildCoinCounter(const Node& parent, Vec2 position, Callback<> onPlus) {
  const kit::Parts pill = Pill(parent, "Coins", "ui/coin", position);
  pill.label->Object()->Add<TextUpdater>();
  // Without a callback the counter only shows the balance: it gets neither the plus nor a button.
  if (onPlus) {
    Plus(pill);
    kit::MakeButton(pill, std::move(onPlus));
  }
  return pill;
}
