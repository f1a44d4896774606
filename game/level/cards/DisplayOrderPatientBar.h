#pragma once

#include "engine/ui/Image.h"
#include "game/level/cards/OrderStateManager.h"

// The bar on a card that shows how many more serves its customer will wait through.
class DisplayOrderPatientBar : public Component {
 public:
  Ref<Image> patientBarImage, patientBarBackgroundImage;

  void Prepare() { maxHealth_ = OrderStateManager::Instance->healthState.back(); }
  void UpdatePatientBar(int value) {
    patientBarImage->fillAmount = Clamp01(static_cast<float>(value) / static_cast<float>(maxHealth_));
  }
  void DisableImage() { patientBarImage->color.a = patientBarBackgroundImage->color.a = 0; }

 private:
  int maxHealth_ = 1;
};
