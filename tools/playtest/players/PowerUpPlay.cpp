/*
 * Spends one power-up through the same touches a finger would make. UseAnOwnedPowerUp collects the
 * cells that can be chained and the buttons that can be pressed, picks a button, and leaves the
 * two types that need aiming to EatAColumn and DealCards. Its answer tells whether the button was
 * pressed, not whether the power-up had an effect.
 */
#include "tools/playtest/players/PowerUpPlay.h"

#include "engine/ui/Button.h"
#include "game/board/powerups/MagicCardController.h"
#include "game/board/powerups/MagicCardManager.h"
#include "game/board/powerups/MagicHatPanel.h"
#include "game/board/powerups/PowerUpController.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/board/powerups/PowerUpUsePanel.h"
#include "tools/playtest/phone/Phone.h"
#include "tools/playtest/phone/Popups.h"
#include "tools/playtest/phone/Sight.h"

namespace {

template <class T>
const T& AnyOf(const std::vector<T>& choices, RandomGenerator& whim) {
  // The list must not be empty, as the remainder is taken before at() can check anything.
  return choices.at(whim.Next() % choices.size());
}

void EatAColumn(Phone& phone, Vec2 food) {
  if (!Popups::Await(phone, PanelPopupType::PowerUpUse, 1)) return;
  const Ref<PowerUpUsePanel> panel = PowerUpManager::Instance->powerUpUsePanel;
  phone.Tap(food);
  // If the confirm button cannot be tapped, the panel is cancelled so that it does not stay over
  // the board.
  if (!phone.Tap(panel->confirmButton->Object(), 1)) phone.Tap(panel->cancelButton->Object(), 1);
}

void DealCards(Phone& phone, const std::vector<Vec2>& foods, RandomGenerator& whim) {
  const Node hat = Popups::Await(phone, PanelPopupType::MagicHat, 1);
  if (!hat) return;
  for (int cards = whim.Range(1, 4); cards > 0; --cards) {
    phone.Advance(0.6f);
    // Looked up anew in each round, because dealing a card may change the list and the positions.
    const Vec2 card = Sight::PositionOf(AnyOf(MagicCardManager::Instance->cardControllers, whim)->Object());
    const Vec2 food = AnyOf(foods, whim);
    // Passes through the midpoint, so the card is dragged across the screen and does not jump to
    // the food.
    phone.Drag({card, Lerp(card, food, 0.5f), food});
  }
  phone.Advance(0.6f);
  // The hat may have closed by itself after the last card.
  if (Sight::IsShown(hat)) phone.Tap(hat->Get<MagicHatPanel>()->closeButton, 1);
}

}  // namespace

bool UseAnOwnedPowerUp(Phone& phone, const BoardView& view, RandomGenerator& whim) {
  std::vector<Vec2> foods;
  for (const BoardView::Cell& cell : view.cells) {
    if (cell.CanChain()) foods.push_back(cell.screen);
  }
  // A copy, so that erasing from it leaves the manager's own list whole.
  auto offered = PowerUpManager::Instance->powerUpControllerList;
  std::erase_if(offered, [](const auto& each) {
    return each->IsLocked() || each->Amount() <= 0 || !Sight::CanTap(each->powerUpButton->Object());
  });
  if (offered.empty() || foods.empty() || view.IsGuided()) return false;

  const Ref<PowerUpController> chosen = AnyOf(offered, whim);
  if (!phone.Tap(chosen->powerUpButton->Object(), 1)) return false;
  if (chosen->powerUpType == PowerUpType::Mouth) EatAColumn(phone, AnyOf(foods, whim));
  if (chosen->powerUpType == PowerUpType::MagicHat) DealCards(phone, foods, whim);
  return true;
}
