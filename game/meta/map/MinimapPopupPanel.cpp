/*
 * Plays the chart's opening and closing around the base popup, and scrolls the map only once the
 * chart is gone. Close merely starts RollUp, which calls the base Close after the clip, and JumpTo
 * waits on the same handle.
 */
#include "game/meta/map/MinimapPopupPanel.h"

#include <array>

#include "engine/core/EnumNames.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/effects/PlayOrEnable.h"
#include "game/meta/map/LevelController.h"
#include "game/meta/map/MapManager.h"
#include "game/meta/map/MapMoverManager.h"

namespace {

constexpr int kUncharted = 0;
// Indexed by landType: 0 leads to level 1, and 1 to level 41, the first above MapManager's last
// playable level.
constexpr std::array kFirstLevelOfLand{1, 41, kUncharted};
constexpr float kPauseAfterRolling = 0.1f;

}  // namespace

void MinimapPopupPanel::Open() {
  // Opening during the roll-up cancels it; otherwise its pending base Close would shut the popup
  // again.
  closing_.Stop();
  PanelPopupController::Open();
  PlayOrEnable(*animator, "Opening");
  AudioManager::Instance->Play(paperClip);
}

void MinimapPopupPanel::Close() {
  if (closing_.IsRunning()) return;
  AudioManager::Instance->Play(paperClip);
  closing_ = StartRoutine(RollUp());
}

Routine MinimapPopupPanel::RollUp() {
  animator->Play("Closing");
  co_await Seconds(animator->ClipLength("Closing") + kPauseAfterRolling);
  PanelPopupController::Close();
}

void MinimapPopupPanel::OnClick_Land(int landType) {
  Close();
  if (landType < 0 || landType >= std::ssize(kFirstLevelOfLand)) ThrowOutOfRange("landType", landType);
  if (kFirstLevelOfLand[landType] != kUncharted) StartRoutine(JumpTo(kFirstLevelOfLand[landType]));
}

Routine MinimapPopupPanel::JumpTo(int level) {
  co_await closing_;
  MapMoverManager::Instance->CenterOnItem(MapManager::Instance->ButtonOf(level)->buttonRect, true);
}
