/*
 * Lays the skewer's slots out for a capacity, then refills them from the chain's foods whenever it
 * changes.
 */
#include "game/board/vrell/VrellDisplay.h"

#include "engine/animation/Animator.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Image.h"
#include "game/foundation/catalogues/SpriteManager.h"

void VrellDisplay::SetCapacity(int capacity) {
  const auto count = static_cast<float>(std::min<size_t>(capacity, slots.size()));
  // The shaft is half a slot longer than its slots: 4 slots take 4.5 spacings and sit at -1.5,
  // -0.5, 0.5 and 1.5 spacings from the middle.
  const float spacing = std::min(widestSpacing, longestShaft / (count + 0.5f));
  shaft->sizeDelta.x = spacing * (count + 0.5f);
  for (float i = 0; const Slot& slot : slots) {
    slot.place->SetActive(i < count);
    slot.place->anchoredPosition.x = (i++ - (count - 1) / 2) * spacing;
  }
}

void VrellDisplay::Show(const std::vector<FoodType>& foods) {
  canvas->sortingOrder = foods.empty() ? emptyOrder : ladenOrder;
  for (size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    const Sprite sprite = i < foods.size() ? SpriteManager::Instance->GetFoodSprite(foods[i]) : Sprite();
    // Only a sprite that differs from the slot's last one is threaded, so foods that stay put do
    // not replay the animation.
    if (sprite && sprite != slot.food->sprite) slot.animator->Play("Thread");
    slot.food->sprite = sprite;
    slot.notch->SetActive(!sprite);
  }
}

void VrellDisplay::Serve() { animator->Play("Serve"); }
