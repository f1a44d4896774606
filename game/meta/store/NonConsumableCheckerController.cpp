/*
 * Turns a buy button into its purchased look and switches it off. Nothing here undoes that.
 */
#include "game/meta/store/NonConsumableCheckerController.h"

#include "engine/render/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void NonConsumableCheckerController::SetPurchased() {
  priceText->Object()->SetActive(false);
  buyButton->Object()->Get<Image>()->sprite = purchasedButtonSprite;
  // What is owned must not look unavailable.
  if (const auto group = std::exchange(buyButton->dimmedGroup, nullptr)) group->alpha = 1;
  // The dimmed group is detached by now, so the button no longer holds it when turned off.
  buyButton->SetInteractable(false);
  buyButton->SetEnabled(false);
}
