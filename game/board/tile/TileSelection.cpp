// How fingers start, extend, cut and drop the chain. Whatever is refused is refused silently.

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "game/board/food/FoodController.h"
#include "game/board/grid/GridManager.h"
#include "game/board/powerups/PowerUpManager.h"
#include "game/board/tile/FingerManager.h"
#include "game/board/tile/TileController.h"
#include "game/board/vrell/VrellManager.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/tutorial/TutorialManager.h"
#include "platform/Haptics.h"

namespace {

constexpr float kSquashTime = 0.1f;
constexpr float kFirstPitch = 0.25f, kPitchStep = 0.01f;

Tiles& Chain() { return GridManager::Instance->selectedTileList; }
const Tile& ChainEnd() { return GridManager::Instance->currentSelectedTile; }

// The chef's words on a power-up count as a tutorial too, but choose no cells.
bool IsScriptRunning() {
  const TutorialManager& tutorial = *TutorialManager::Instance;
  return tutorial.isTutorialActive && !tutorial.IsExplainingPowerUp();
}

// Answers whether the Mouth took the touch.
bool SteerMouth(int column) {
  PowerUpManager& powerUps = *PowerUpManager::Instance;
  if (powerUps.isClickedEat && !powerUps.MouthBlock()) powerUps.ChangeColumn(column);
  return powerUps.isClickedEat || powerUps.MouthBlock();
}

// A cell feels a drag in its middle and a press anywhere in its square: a finger in the square is on the cell.
bool IsInSquare(const Node& square, Vec2 screen) {
  const Vec2 local = square->ToWorld().Inverse().Apply(Camera::Main().ScreenToWorld(screen));
  return square->LocalRect().Contains(local);
}

}  // namespace

bool TileController::IsSelectable() const {
  if (!IsFood() || IsHologram() || IsFrozen() || IsConverting()) return false;
  if (!GridManager::Instance->IsSettled() || PowerUpManager::Instance->IsFlowRunning()) return false;
  if (!IsScriptRunning()) return GameManager::Instance->isInteractive;
  return std::ranges::count(TutorialManager::Instance->selectableTileList, this, &Tile::Get) > 0;
}

void TileController::HandlePointerDown(const PointerEvent& event) {
  if (FingerManager::Instance->Press(event.finger)) OnClick();
}

void TileController::HandlePointerEnter(const PointerEvent& event) {
  if (!FingerManager::Instance->IsCounted(event.finger) || SteerMouth(Column())) return;
  if (!IsNeighbour(ChainEnd()) || !IsSelectable()) return;
  if (isSelected) {
    DragBack();
  } else if (VrellManager::Instance->IsVrellSizeLessThanMaxSize()) {
    SelectTile();
  }
}

void TileController::HandlePointerExit(const PointerEvent& event) {
  // A finger that has been away is dragging, not tapping. Between the cell's middle and its corners it has not left.
  if (!IsInSquare(tapSquare, event.position)) isTryingToUnselect_ = false;
}

void TileController::HandlePointerUp(const PointerEvent& event) {
  if (!FingerManager::Instance->Lift(event.finger)) return;
  if (std::exchange(isTryingToUnselect_, false) && Chain().size() == 1 && IsSelectable()) ClearSelectedList();
}

void TileController::OnClick() {
  if (SteerMouth(Column())) return;
  const size_t length = Chain().size();
  const bool startsAnew = length > 0 && !isSelected && !IsNeighbour(ChainEnd());

  if (!IsSelectable()) {
    // Anything out of reach drops a lone food, as long as that food could be touched itself.
    if (length == 1 && startsAnew && ChainEnd()->IsSelectable()) ClearSelectedList();
  } else if (isSelected && length == 1) {
    isTryingToUnselect_ = true;  // the lift decides: this may be the start of a drag
  } else if (isSelected) {
    TapInsideChain();
  } else if (startsAnew) {
    ClearSelectedList();
    SelectTile();
  } else if (length < 2 || VrellManager::Instance->IsVrellSizeLessThanMaxSize()) {
    SelectTile();
  }
}

// A first tap cuts the chain back to this cell, and a second one starts it again from here.
void TileController::TapInsideChain() {
  if (tapCount_ > 0) {
    tapCount_ = 0;
    GridManager::Instance->DropChain();
  } else {
    if (GridManager::Instance->canDoubleTap) StartRoutine(ResetTap());
    CutChainFromHere();
  }
  SelectTile();
}

Routine TileController::ResetTap() {
  ++tapCount_;
  co_await Seconds(tapCountResetDelay);
  tapCount_ = 0;
}

void TileController::DragBack() {
  if (Chain().end()[-2] != this) return;
  CutChainFromHere();
  SelectTile();
}

void TileController::CutChainFromHere() {
  while (isSelected) {
    Chain().back()->UnselectTile();
    Chain().pop_back();
  }
}

void TileController::SelectTile() {
  if (!IsSelectable()) return;
  PlaySound();
  Chain().emplace_back(this);
  GridManager::Instance->currentSelectedTile = this;
  isSelected = true;
  selectedMark->SetActive(true);
  Squash(VrellSelect(true));
  foodController->JuiceIt();
  VrellManager::Instance->UpdateLineRendering();
  VrellManager::Instance->UpdateVrell();
  OrderManager::Instance->HintPopAnimation(Food());
  Service<Haptics>().Play(Haptic::Selection);
  if (TutorialManager::Instance->isTutorialActive) TutorialManager::Instance->CheckTutorial();
}

void TileController::UnselectTile() {
  if (!std::exchange(isSelected, false)) return;
  selectedMark->SetActive(false);
  if (IsFood()) Squash(VrellSelect(false));
}

void TileController::ClearSelectedList() { GridManager::Instance->ResetSelections(); }

void TileController::PlaySound() const {
  AudioManager::Instance->PlayAudioOneShot(AudioType::FoodSelect,
                                           kFirstPitch + kPitchStep * static_cast<float>(Chain().size()));
}

// One squash at a time, or a quick drag back would leave a food at the wrong size.
void TileController::Squash(Routine routine) {
  squash_.Stop();
  squash_ = StartRoutine(std::move(routine));
}

Routine TileController::VrellSelect(bool selected) {
  const Node food = foodController->meshParent;
  if (selected) co_await _Scale(food, {food->localScale.x, 0.6f, 1}, kSquashTime, scaleCurve);
  co_await _Scale(food, selected ? Vec3(0.85f, 0.85f, 1) : Vec3(1), kSquashTime, scaleCurve);
}

void TileController::Bounce() {
  if (isSelected) return;
  foodController->meshParent->localScale = {1.12f, 0.84f, 1};
  Squash(_Scale(foodController->meshParent, Vec3(1), 1.5f * kSquashTime, Curve::Overshoot()));
}
