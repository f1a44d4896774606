// The Mouth: the player picks a column, and it eats that column's plain foods. It is charged only once it has eaten.

#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/board/focus/FocusManager.h"
#include "game/board/food/FoodController.h"
#include "game/board/food/FoodJuiceController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/board/powerups/PowerUpUsePanel.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/foundation/tween/Tween.h"
#include "game/level/tutorial/TutorialManager.h"
#include "game/meta/quests/QuestManager.h"

namespace {

constexpr int kEatSound = 0, kBurpSound = 1;
constexpr size_t kOpen = 0, kChewing = 1;
constexpr float kChewTime = 0.3f;
constexpr const char* kBurpClip = "PowerUp_Mouth_Eating_Burp";

// Keeps the object's depth, so moving it across the board does not change what it is drawn in
// front of.
void MoveFlat(const Node& object, Vec2 to) { object->SetPosition({to, object->Position().z}); }

}  // namespace

void PowerUpManager::PowerUp_Mouth() {
  BeginFlow();
  TutorialManager::Instance->SetTutorial(TutorialType::Mouth);
  GridManager::Instance->ResetSelections();
  PanelManager::Instance->OpenPopup(PanelPopupType::PowerUpUse);
  FocusManager::Instance->FocusColumn(currentSelectedColumn);
  // Confirm and cancel do nothing until this is set. Nothing has been charged yet, so a cancel is
  // free.
  isClickedEat = true;
}

void PowerUpManager::ChangeColumn(int value) {
  const GridManager& grid = *GridManager::Instance;
  const Tiles cells = grid.TilesWhere(&TileController::IsTileAvailable);
  // The row comes from the first available cell of the whole grid, not of this column, so the
  // mouth keeps one height as it moves sideways. With no available cell, row 0 is used.
  const Vec2 foot = grid.TileController(value, cells.empty() ? 0 : cells.front()->Row())->Object()->Position();
  // Must be set before EdibleTiles is asked below, since that reads the selected column from here.
  currentSelectedColumn = value;
  MoveFlat(powerUpUsePanel->mouthUseObject, {foot.x, foot.y + MouthUseOffset});
  MoveFlat(powerUpUsePanel->buttonsParentRect, {foot.x, grid.centerOfGrid.y});
  powerUpUsePanel->CheckButtons(value);
  powerUpUsePanel->confirmButton->SetInteractable(!EdibleTiles().empty());
  FocusManager::Instance->ChangeFocusColumn(value);
}

Tiles PowerUpManager::EdibleTiles() const {
  return GridManager::Instance->TilesWhere(
      [this](const TileController& tile) { return tile.Column() == currentSelectedColumn && tile.IsTileOnlyFood(); });
}

void PowerUpManager::OnClick_Confirm() {
  // Tested again although the button is disabled for an empty column: mouthBlock_ stops a second
  // press from starting a second meal, and ColumnEatAnimation needs at least one food to wait for.
  if (!isClickedEat || mouthBlock_ || EdibleTiles().empty()) return;
  powerUpUsePanel->arrows->SetActive(false);
  mouthBlock_ = true;
  QuestManager::CountNow(HelperType::PowerUp);
  UseMouth();
}

void PowerUpManager::OnClick_Cancel() {
  // Once the mouth is eating, the foods are on their way and the meal can no longer be called off.
  if (!isClickedEat || mouthBlock_) return;
  isClickedEat = false;
  CloseMouth();
}

void PowerUpManager::CloseMouth() {
  PanelManager::Instance->ClosePopup(PanelPopupType::PowerUpUse);
  EndFlow(true);
  TutorialManager::Instance->EndTutorial();
}

void PowerUpManager::UseMouth() {
  ReportUse(PowerUpType::Mouth);
  powerUpUsePanel->SetConfirmationButtonInteractable(false);
  StartRoutine(ColumnEatAnimation());
}

Routine PowerUpManager::ColumnEatAnimation() {
  AudioManager::Instance->Play(SfxType::Mouth, kEatSound);
  // All set off at once and at one speed, so the highest is the last to arrive.
  RoutineHandle lastBite;
  // Each pass overwrites the handle, so only the last cell in the list is awaited. This relies on
  // EdibleTiles listing the cells from the bottom up.
  for (const Tile& tile : EdibleTiles()) lastBite = StartRoutine(Swallow(tile));
  co_await lastBite;
  co_await Seconds(0.2f);

  FocusManager::Instance->EndFocus();
  powerUpUsePanel->SetArrows(false);
  // The meshes are hidden by now, so the cells are emptied out of sight. The selected column must
  // not have changed since the meal began.
  GridManager::Instance->DestroyColumn(currentSelectedColumn);
  DecreasePowerUpAmount(PowerUpType::Mouth, 1);
  isClickedEat = false;
  // With the 0.2 seconds above, this makes 0.5 seconds since the last bite, so its 0.3 seconds of
  // chewing are over before the burp.
  co_await Seconds(kChewTime);

  co_await Burp();
  powerUpUsePanel->arrows->SetActive(true);
  mouthBlock_ = false;
  CloseMouth();
}

// The cell is taken by value, because the routine outlives the list that ColumnEatAnimation loops
// over.
Routine PowerUpManager::Swallow(Tile tile) {
  FoodController& food = *tile->foodController;
  const Node mesh = food.FoodMeshObject();
  food.ResetFireEffect();
  food.foodShadow->SetEnabled(false);
  mesh->localDepth = FoodController::kLiftedDepth;
  // Only x and y come from the mouth. The depth is read after the lift above, so the food stays
  // lifted all the way.
  const Vec3 mouth{Vec2(powerUpUsePanel->targetMouthPosition->Position()), mesh->Position().z};
  // Time grows with distance, which gives all foods one speed: at 0.1, a way of 3 units takes 0.3
  // seconds.
  co_await PositionChanger(mesh, mouth, glm::distance(mesh->Position(), mouth) * foodFallAnimationTime, foodEatCurve);
  mesh->SetActive(false);
  // Not awaited, so the bite counts as finished when the food arrives and not when the chewing
  // stops.
  StartRoutine(Chew(food.foodJuiceController->GetFoodJuiceColor(food.foodType)));
}

Routine PowerUpManager::Chew(Color juice) {
  powerUpUsePanel->crumbs->settings.tints = {juice};
  powerUpUsePanel->crumbs->Play();
  ShowMouth(kChewing);
  co_await Seconds(kChewTime);
  ShowMouth(kOpen);
}

void PowerUpManager::ShowMouth(size_t look) {
  // The picture and its mask change together, so that the mask fits the mouth on show.
  powerUpUsePanel->mouthSpriteRenderer->sprite = powerUpUsePanel->mouthSpriteMask->sprite = mouthEatSprite.at(look);
}

Routine PowerUpManager::Burp() {
  const Ref<Animator> animator = powerUpUsePanel->mouthAnimator;
  animator->SetEnabled(true);
  animator->Play(kBurpClip);
  AudioManager::Instance->Play(SfxType::Mouth, kBurpSound);
  co_await Seconds(animator->ClipLength(kBurpClip) + 0.1f);
}

Routine PowerUpManager::PositionChanger(Node objectTransform, Vec3 targetPos, float time, Curve curve) {
  const Vec3 start = objectTransform->Position();
  // The lambda may capture by reference, since this routine's frame stays alive until the tween it
  // awaits is done.
  co_await Tween(time, curve, [&](float t) { objectTransform->SetPosition(Lerp(start, targetPos, t)); });
}
