/*
 * Shows the bubble parts and picks the label's colour and line from the rating band of a
 * normalized value; closing is left to the animator that CloseDialog switches on.
 */
#include "game/level/cards/OrderFaceDialog.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/level/orders/RatingBand.h"

void OrderFaceDialog::OpenDialog(float normalize, bool isMissed) {
  dialogBackground->SetEnabled(true);
  triangle->SetEnabled(true);
  dialogText->SetEnabled(true);
  const auto band = RatingBand(normalize);
  // Without a band there is no index for the two arrays, so the bubble comes up blank.
  if (!band) return UpdateText("");
  dialogText->color = dialogColors[*band];
  // Entry 0 needs both a miss and band 0. Otherwise the index is shifted by one: band 2 reads
  // entry 3, even for a missed order.
  SetText(listLocalize[isMissed && band == 0 ? 0 : *band + 1]);
}

void OrderFaceDialog::CloseDialog() { animator->SetEnabled(true); }

void OrderFaceDialog::SetText(const std::string& key) { dialogText->SetKey(key); }

void OrderFaceDialog::UpdateText(const std::string& msg) { dialogText->SetText(msg); }
