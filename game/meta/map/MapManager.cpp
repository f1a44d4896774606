/*
 * Turns the player's reached and last entered levels into the state of the map: button looks,
 * doors, markers, the play button's number and the scroll position. OnStart needs its order, since
 * the current button must be found before the view can centre on it, and popups come last. Later
 * the play button scrolls to the reached level and opens its popup, while AnimationChecker shows
 * or hides scenery by the scroll position.
 */
#include "game/meta/map/MapManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/ui/PagedView.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/level/data/LevelHolder.h"
#include "game/meta/event/GameEventManager.h"
#include "game/meta/map/HeartGate.h"
#include "game/meta/map/LevelController.h"
#include "game/meta/map/MapMoverManager.h"
#include "game/meta/map/MapPlayButtonController.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "game/playerdata/save/DataManager.h"
#include "game/services/analytics/AnalyticsManager.h"

namespace {

constexpr int kFirstKitchenLevel = 8;
constexpr int kFirstGardenLevel = 20;
// Within this part of the map's whole way, the play button's popup does not wait for the scrolling.
constexpr float kNearEnough = 0.1f;

}  // namespace

void MapManager::OnCreate() {
  Instance = this;
  // The first page is reported by hand, because the handler is added only afterwards and hears of
  // later changes.
  OnPageChanged(static_cast<int>(MainMenuButtonType::Map));
  pages->onPageChangeEnded.Add(Bind(this, &MapManager::OnPageChanged));
}

void MapManager::OnStart() {
  // Must be read before CheckLevelUpdates, whose CheckUserLevel compares the buttons with it.
  lastEnteredLevel = Prefs::GetInt(PlayerPrefKey::LAST_ENTERED_LEVEL);
  CheckLevelUpdates();
  if (const auto last = ButtonOf(lastEnteredLevel)) {
    lastLevelSelector_ = last->buttonRect;
    MoveCameraToLastEnteredLevel(false);
  } else {
    MoveCameraToMyCurrentLevel(false);
  }
  for (Decoration& decoration : decorations) {
    decoration.normalizedY = MapMoverManager::Instance->GetItemNormalizedPos(decoration.rect).y;
  }
  // Needs the positions just measured; before that, every decoration would count as standing at 0.
  AnimationChecker(MapMoverManager::Instance->mScrollView->NormalizedPosition());
  ReturnToEventMap();
  HeartGate::OpenPopupAskedFor();
}

void MapManager::OnPageChanged(int newPage) const {
  AnalyticsManager::Instance->Screen(EnumName(static_cast<MainMenuButtonType>(newPage)), "Main");
}

Ref<LevelController> MapManager::ButtonOf(int level) const {
  const auto found = std::ranges::find(levelControllerList, level, &LevelController::levelID);
  return found == levelControllerList.end() ? nullptr : *found;
}

void MapManager::CheckLevelUpdates() {
  // Capped at the number of buttons: with 60 of them and a reached level of 61, button 60 stays
  // the current one. The buttons must be numbered from 1 without gaps for the lookup below to find
  // it.
  UserReachedLevel = std::min(DataManager::User().ReachedLevel(), static_cast<int>(levelControllerList.size()));
  CheckUserLevel();
  CheckMapDoors();
  currentLevelSelector_ = ButtonOf(UserReachedLevel)->buttonRect;
  mapPlayButtonController->userCurrentLevelText->SetNumber(UserReachedLevel);
  for (const Node& sign : {currentLevelLight, currentLevelMarker}) {
    sign->SetPosition({MapMoverManager::GetWidgetWorldPoint(currentLevelSelector_), 0});
  }
}

void MapManager::CheckUserLevel() const {
  for (const auto& button : levelControllerList) {
    // This repaints the button, so the marks must follow it. With level 12 reached and 9 last
    // entered, buttons up to 12 unlock, 12 gets the reached look and 9 the last entered one. If
    // both are 12, the reached look wins.
    button->SetIsLevelUnlocked(button->levelID <= UserReachedLevel);
    if (button->levelID == UserReachedLevel) {
      button->MarkAsReached();
    } else if (button->IsLevelUnlocked() && button->levelID == lastEnteredLevel) {
      button->MarkAsLastEntered();
    }
  }
}

void MapManager::CheckMapDoors() const {
  using enum MapDoorType;
  // At level 1 the start door is left as the scene has it.
  if (UserReachedLevel > 1) OpenDoor(TurkeyStartDoor);
  // Level 8 opens the kitchen door while its exit stays closed until level 20.
  OpenDoor(UserReachedLevel < kFirstKitchenLevel ? TurkeyKitchenDoorClosed : TurkeyKitchenDoorOpened);
  OpenDoor(UserReachedLevel < kFirstGardenLevel ? TurkeyKitchenExitDoorClosed : TurkeyKitchenExitDoorOpened);
}

void MapManager::OpenDoor(MapDoorType type) const {
  // A closed and an opened image form a pair of which one is shown, so a repeated call with the
  // same type changes nothing.
  const auto showInPlaceOf = [&](MapDoorType other) {
    doorImages[Index(other)]->SetActive(false);
    doorImages[Index(type)]->SetActive(true);
  };
  switch (type) {
    using enum MapDoorType;
    case TurkeyStartDoor:
      return OpenStartDoor();
    case TurkeyKitchenDoorClosed:
      return showInPlaceOf(TurkeyKitchenDoorOpened);
    case TurkeyKitchenDoorOpened:
      return showInPlaceOf(TurkeyKitchenDoorClosed);
    case TurkeyKitchenExitDoorClosed:
      return showInPlaceOf(TurkeyKitchenExitDoorOpened);
    case TurkeyKitchenExitDoorOpened:
      return showInPlaceOf(TurkeyKitchenExitDoorClosed);
  }
  // Reached only by a value outside the enum, since each case returns.
  ThrowOutOfRange("type", type);
}

// The front door swings open once in a player's life.
void MapManager::OpenStartDoor() const {
  const Node& door = doorImages[Index(MapDoorType::TurkeyStartDoor)];
  // Once 1 is stored, later visits end here: the door is simply hidden, without sound or
  // animation.
  if (Prefs::GetInt(PlayerPrefKey::TURKEY_START_DOOR_IS_OPENED) == 1) {
    door->SetActive(false);
    return;
  }
  AudioManager::Instance->Play(SfxType::DoorOpen);
  door->Get<Animator>()->SetEnabled(true);
  Prefs::SetInt(PlayerPrefKey::TURKEY_START_DOOR_IS_OPENED, 1);
}

void MapManager::ReturnToEventMap() {
  // The event map comes back only after an event level, and only while scores exist, some level is
  // unbeaten and the event has not ended.
  if (LevelHolder::Get().IsValentinesLevel() && !GameEventManager::Scores().empty() &&
      !GameEventManager::IsEveryLevelBeaten() && !GameEventManager::HasEnded()) {
    PanelManager::Instance->OpenPopup(PanelPopupType::ValentinesDayMap);
  }
}

void MapManager::MoveCameraToMyCurrentLevel(bool animated) const {
  MapMoverManager::Instance->CenterOnItem(currentLevelSelector_, animated);
}

void MapManager::MoveCameraToLastEnteredLevel(bool animated) const {
  MapMoverManager::Instance->CenterOnItem(lastLevelSelector_, animated);
}

void MapManager::OnClick_PlayTriangle() {
  // A press during the scroll and the wait is dropped, so one popup follows and not two.
  if (play_.IsRunning()) return;
  // A level that is not out yet is only announced, and takes no heart.
  if (IsComingSoon(UserReachedLevel) || HeartGate::LetsIn()) play_ = StartRoutine(PlayReachedLevel());
}

Routine MapManager::PlayReachedLevel() {
  MoveCameraToMyCurrentLevel(true);
  const MapMoverManager& mover = *MapMoverManager::Instance;
  const float distance =
      std::abs(mover.mScrollView->NormalizedPosition().y - mover.GetItemNormalizedPos(currentLevelSelector_).y);
  // From 0.30 to a button at 0.36 the distance is 0.06, and the popup opens without a wait. From
  // 0.30 to 0.50 it waits, by default 0.7 seconds, which outlasts the mover's default scroll of
  // 0.6.
  co_await Seconds(distance < kNearEnough ? 0 : playTriangleOpenPopupTime);
  // Chosen only now, for a level button may have been pressed on the way.
  LevelHolder::Get().SelectMainLevel(UserReachedLevel);
  OpenLevelPopup(UserReachedLevel);
}

void MapManager::OpenLevelPopup(int level) {
  PanelManager::Instance->OpenPopup(IsComingSoon(level) ? PanelPopupType::LevelComingSoon
                                                        : PanelPopupType::LevelSelect);
}

void MapManager::AnimationChecker(Vec2 position) const {
  for (const Decoration& decoration : decorations) {
    // With the view at 0.50 and a range of 0.1, scenery at 0.45 is shown and scenery at 0.65 is
    // hidden.
    const bool isNear = std::abs(position.y - decoration.normalizedY) < decoration.range;
    for (const Node& object : decoration.objects) object->SetActive(isNear);
  }
}
