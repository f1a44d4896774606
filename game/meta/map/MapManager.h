#pragma once

#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class LevelController;
class MapPlayButtonController;
class PagedView;

enum class MapDoorType {
  TurkeyStartDoor,
  TurkeyKitchenDoorClosed,
  TurkeyKitchenDoorOpened,
  TurkeyKitchenExitDoorClosed,
  TurkeyKitchenExitDoorOpened,
};

// The map page of the main menu. It reads the player's progress once, when the menu loads, and sets the level buttons,
// the doors and the view by it.
class MapManager : public Component {
 public:
  // The levels above stand on the map as "coming soon".
  static constexpr int kLastPlayableLevel = 40;

  // Scenery that moves, and so is shown only while the view is near it.
  struct Decoration {
    Node rect;
    std::vector<Node> objects;
    // As a part of the whole way that the map scrolls.
    float range = 0.1f;
    float normalizedY = 0;
  };

  static inline Ref<MapManager> Instance;

  static bool IsComingSoon(int level) { return level > kLastPlayableLevel; }
  // Opens the level popup for the selected main level, or says that it is coming soon.
  static void OpenLevelPopup(int level);

  void OnCreate() override;
  void OnStart() override;

  // None for a level that is not on the map.
  Ref<LevelController> ButtonOf(int level) const;
  void CheckLevelUpdates();
  void CheckUserLevel() const;
  void CheckMapDoors() const;
  void MoveCameraToMyCurrentLevel(bool animated) const;
  void MoveCameraToLastEnteredLevel(bool animated) const;
  void OnClick_PlayTriangle();
  void AnimationChecker(Vec2 position) const;
  void OnPageChanged(int newPage) const;

  int UserReachedLevel = 1;
  int lastEnteredLevel = 0;
  std::vector<Ref<LevelController>> levelControllerList;
  // By MapDoorType.
  std::array<Node, 5> doorImages;
  std::vector<Decoration> decorations;
  // Behind and over the button of the reached level.
  Node currentLevelLight, currentLevelMarker;
  Ref<MapPlayButtonController> mapPlayButtonController;
  Ref<PagedView> pages;
  float playTriangleOpenPopupTime = 0.7f;

 private:
  void OpenDoor(MapDoorType type) const;
  void OpenStartDoor() const;
  static void ReturnToEventMap();
  Routine PlayReachedLevel();

  Node currentLevelSelector_, lastLevelSelector_;
  RoutineHandle play_;
};
