/*
 * Shows one prize on its slot as an icon and a text, which is either a plain string or, for a span
 * of time, a localized key.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/meta/wheel/LuckySpinPrizeData.h"
#include "game/playerdata/text/LocalizedArguments.h"

// One slot of the wheel.
class LuckySpinPrizeDisplayController : public Component {
 public:
  void PopulatePrizeObject(const LuckySpinPrizeInfo& prize) const {
    SetPrizeObjectSprite(prize.prizeIcon);
    // The unit picks the key and the amount goes in as its count, so the wording is left to the
    // language.
    if (const auto unit = prize.TimeUnit()) {
      prizeText->SetKey(TimeAmountKey(*unit), LocalizedArguments{.count = prize.amount});
    } else {
      SetPrizeObjectText(prize.SlotText());
    }
  }
  void SetPrizeObjectSprite(Sprite sprite) const { prizeImage->sprite = sprite; }
  void SetPrizeObjectText(std::string text) const { prizeText->SetText(std::move(text)); }

  Ref<Image> prizeImage;
  Ref<Label> prizeText;
};
