// The Pan, which is charged at once, and the magic hat, which is charged when it closes after at least one card.

#include "engine/animation/Animator.h"
#include "game/board/focus/FocusManager.h"
#include "game/board/grid/GridManager.h"
#include "game/board/powerups/PowerUpController.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/flow/GameManager.h"
#include "game/level/tutorial/TutorialManager.h"
#include "game/meta/quests/QuestManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace {

constexpr const char* kPanGoBackClip = "PowerUp_Pan_Use_GoBack";
constexpr float kPanAfterword = 1.5f, kHatAfterword = 2;
constexpr float kCardConversionTime = 0.4f;

}  // namespace

void PowerUpManager::PowerUp_Pan() {
  // Tested before BeginFlow, so that a board with nothing to shuffle neither costs a Pan nor
  // leaves input off.
  if (GridManager::Instance->PlainFoodTiles().empty()) return;
  BeginFlow();
  AudioManager::Instance->Play(SfxType::Pan);
  QuestManager::CountNow(HelperType::PowerUp);
  ReportUse(PowerUpType::Pan);
  TutorialManager::Instance->SetTutorial(TutorialType::Pan);
  DecreasePowerUpAmount(PowerUpType::Pan, 1);
  GridManager::Instance->ResetSelections();
  StartRoutine(TossPan());
}

Routine PowerUpManager::TossPan() {
  const Ref<PowerUpController> pan = GetPowerUpController(PowerUpType::Pan);
  pan->PlayUseAnimation();
  co_await GridManager::Instance->MixTileFoods();
  // The shuffle and the clip run side by side; whichever ends later decides when the pan goes
  // back.
  co_await Until([pan] { return pan->meshAnimator->NormalizedTime() >= 0.99f; });
  pan->PlayAnimation(kPanGoBackClip);
  co_await Seconds(pan->meshAnimator->ClipLength(kPanGoBackClip));
  co_await Until([] { return GridManager::Instance->AreFoodsHome(); });  // long frames make the flights late
  pan->SetMeshActive(false);
  pan->SetAnimatorActiveness(false);
  EndFlow(false);
  EndExplanationAfter(kPanAfterword);
}

// The player is already playing on. Ending the chef's explanation also switches the whole bar on again.
void PowerUpManager::EndExplanationAfter(float seconds) {
  // The handle is kept so that BeginFlow can cancel the wait. The level may end in the meantime,
  // so that is tested when the time is up and not before.
  afterword_ = After(seconds, [] {
    if (!GameManager::Instance->isGameFinished) TutorialManager::Instance->EndTutorial();
  });
}

void PowerUpManager::PowerUp_MagicHat() {
  BeginFlow();
  isHatOpen_ = true;
  temporalMagicCardHealth_ = defaultMagicCardHealth;
  AudioManager::Instance->Play(SfxType::CardOpen);
  FocusManager::Instance->FocusAllGrid();
  PanelManager::Instance->OpenPopup(PanelPopupType::MagicHat);
}

void PowerUpManager::UseCard(const Tile& tileController, FoodType foodType) {
  // A refused cell returns before the count goes down, so a bad drop costs no card.
  if (!isHatOpen_ || !tileController->IsTileAvailable() || tileController->IsConvertedObstacle()) return;
  AudioManager::Instance->Play(SfxType::CardSelect);
  --temporalMagicCardHealth_;
  ReportUse(PowerUpType::MagicHat);
  // Not awaited here, so the hat can close while the food is still changing; EndHatFlow waits for
  // it.
  tileController->StartRoutine(tileController->ConvertFood(foodType, kCardConversionTime, Converter::MagicHat));
  DialogHandler::Instance->MagicLeft();
  // The last card closes the hat by the same path as the cancel button, so charging happens in one
  // place.
  if (temporalMagicCardHealth_ == 0) OnClick_MagicHatCancel();
}

void PowerUpManager::OnClick_MagicHatCancel() {
  // Clears the flag as it tests it, so a second call returns here and cannot charge a second hat.
  if (!std::exchange(isHatOpen_, false)) return;
  const int cardsLeft = std::exchange(temporalMagicCardHealth_, defaultMagicCardHealth);
  AnalyticsManager::Instance->Event("magic_hat_closed", "remaining", std::to_string(cardsLeft));
  FocusManager::Instance->EndFocus();
  PanelManager::Instance->ClosePopup(PanelPopupType::MagicHat);
  // One hat is charged however many cards were played: of 3 cards, 3 left cost nothing, while 2, 1
  // or 0 left cost one hat.
  if (cardsLeft < defaultMagicCardHealth) DecreasePowerUpAmount(PowerUpType::MagicHat, 1);
  DialogPanel::Instance->Close();
  StartRoutine(EndHatFlow(cardsLeft));
}

Routine PowerUpManager::EndHatFlow(int cardsLeft) {
  co_await GridManager::Instance->UntilConverted();  // a skewer must not be served while one of its foods changes
  EndFlow(true);
  // Cards left mean that the player closed the hat, so the explanation ends at once. After the
  // last card it stays for another 2 seconds, while play already goes on.
  if (cardsLeft > 0) {
    TutorialManager::Instance->EndTutorial();
  } else {
    EndExplanationAfter(kHatAfterword);
  }
}
