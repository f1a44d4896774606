#pragma once

#include "engine/scene/Component.h"
#include "game/data/BoardTypes.h"

class Image;
class Label;

// One slot of the support picker. It is locked, leads to the store while the player has none, or picks and unpicks.
class SupportSelectController : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

  bool IsLocked() const;
  bool IsSelected() const;
  int Amount() const;

  void Prepare();
  void UpdateAmountText();
  void OnClick_Support();

  SupportType supportType = SupportType::Bomb;
  // Exactly one of these four shows.
  Ref<Image> lockImage, plusImage, selectedImage;
  Ref<Label> amountText;
};
