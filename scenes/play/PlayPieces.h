#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "game/level/popups/LevelTitledPopup.h"
#include "scenes/kit/Kit.h"

class Animator;
class LevelTargetController;
class LevelTargetInfoController;
class Popping;

// What several of the level's screens share.
namespace play {

// A place on the design, by its distance from the left and the top edge.
inline Vec2 FromTopLeft(float x, float y) { return {x - kDesignSize.x / 2, kDesignSize.y / 2 - y}; }

Ref<Popping> AddPop(const Node& node, float percent);
// An animator whose one clip makes the object spring out of nothing. It sleeps until it is enabled.
Ref<Animator> AddEntrance(const Node& node, std::string state, float seconds, float overshoot = 1.4f);

// One of each goal slot, added to a row; the icons are `size` across.
std::vector<Ref<LevelTargetInfoController>> AddGoalIcons(const Node& row, float size);
std::vector<Ref<LevelTargetController>> AddGoalCounters(const Node& row, float size);

// The level's name and number, on a popup's ribbon.
void AddLevelTitle(const Node& body, LevelTitledPopup& panel);

template <class Panel>
kit::Screen<Panel> LevelPopup(const Node& root, kit::PopupLook look) {
  const kit::Screen<Panel> screen = kit::Popup<Panel>(root, "Level_Title", look);
  AddLevelTitle(screen.body, *screen.panel);
  return screen;
}

}  // namespace play
