/*
 * Builds the level map page: the scrolling picture with its doors, decorations and level buttons,
 * and a layer of controls that stays still above it. A MapManager on the page holds references to
 * all of these and is told whenever the view scrolls. Positions come from tables/map.json, while
 * the movements are written here as curves. BuildMapPage returns the controls layer, so that the
 * scene can add more buttons to it.
 */
#include "engine/animation/Animator.h"
#include "game/meta/map/LevelController.h"
#include "game/meta/map/MapManager.h"
#include "game/meta/map/MapMoverManager.h"
#include "game/meta/map/MapPlayButtonController.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MapPicture.h"
#include "scenes/menu/MenuScreens.h"

namespace {

using MapPicture::Place;

// Its two leaves wait for the loading screen to fade, then swing aside.
Node BuildFrontDoor(const Node& ground, const DataNode& doors) {
  const Node door = ground->AddChild("FrontDoor");
  AnimationClip opening("Opening", 2);
  for (const char* leaf : {"start_left", "start_right"}) {
    // Both leaves share one clip and so open together. They stay shut for the first second and
    // narrow to nothing during the next, each towards the pivot that Place gave it.
    opening.Animate(Place(door, doors[leaf]), Channel::ScaleX, {{1, 1}, {2, 0}});
  }
  const auto animator = door->Add<Animator>();
  animator->AddState(std::move(opening));
  animator->SetEnabled(false);
  return door;
}

// One animated property and its curve over time.
struct Motion {
  Channel channel;
  Curve curve;
};

// A decoration that repeats its motions.
Node Animated(const Node& ground, const DataNode& placement, float seconds, std::initializer_list<Motion> motions) {
  const Node node = Place(ground, placement);
  AnimationClip clip("Loop", seconds);
  // All motions go into one clip and share its length, so they cannot drift apart from loop to
  // loop.
  for (const Motion& motion : motions) clip.Animate(node, motion.channel, motion.curve);
  node->Add<Animator>()->AddState(clip.Looping());
  return node;
}

std::vector<MapManager::Decoration> BuildDecorations(const Node& ground, const DataNode& table) {
  using enum Channel;
  // A hop: the tomato squashes to 0.82 by 0.15 s, leaves the ground at 0.2 s, peaks 80 up at 0.55
  // s, lands at 0.9 s and squashes again.
  const Node tomato = Animated(ground, table["tomato"], 1.2f,
                               {{OffsetY, {{0.2f, 0, 0, 500}, {0.55f, 80}, {0.9f, 0, -500, 0}}},
                                {ScaleY, {{0, 1}, {0.15f, 0.82f}, {0.35f, 1.08f}, {0.9f, 1}, {1, 0.85f}, {1.2f, 1}}}});
  const Node balloon =
      Animated(ground, table["balloon"], 12,
               {{OffsetX, {{0, 0}, {6, 70}, {12, 0}}}, {OffsetY, {{0, 0}, {3, 60}, {6, 20}, {9, 80}, {12, 0}}}});
  // The car drives in from 420 to the right, stands from 3 to 6.2 s and drives back out. It fades
  // in and out at the far end, so it is not seen to appear there.
  const Node car = Animated(ground, table["car"], 9,
                            {{OffsetX, {{0.8f, 420}, {3, 0}, {6.2f, 0}, {8.2f, 420}}},
                             {Alpha, {{0.8f, 0}, {1.3f, 1}, {7.7f, 1}, {8.2f, 0}}}});
  // Timed to the car, so both loops must stay 9 s long: up by 0.8 s as the car sets off, down once
  // it has arrived at 3 s, and up again by 6.2 s when it leaves.
  const Node barrier =
      Animated(ground, table["barrier"], 9,
               {{Angle, {{0, 0}, {0.8f, -70}, {3, -70}, {3.8f, 0}, {5.4f, 0}, {6.2f, -70}, {8.2f, -70}, {9, 0}}}});
  const Node boat = Animated(ground, table["boat"], 4,
                             {{Angle, {{0, -3}, {2, 3}, {4, -3}}}, {OffsetY, {{0, 0}, {1, 8}, {3, -8}, {4, 0}}}});
  // Car and barrier form one decoration because they have separate animators, which keep in step
  // only when run together.
  return {{tomato, {tomato}}, {balloon, {balloon}, 0.3f}, {car, {car, barrier}}, {boat, {boat}}};
}

Ref<MapPlayButtonController> BuildPlayButton(const Node& parent, const Ref<MapManager>& map) {
  // The holder does the pulsing, and the button and its disc swell with it as one.
  const Node holder = kit::Pulse(parent->AddChild("Play", {0, -800}), 0.035f, 1.6f);
  const auto button = kit::TextButton(holder, "Map_Play", {}, Bind(map, &MapManager::OnClick_PlayTriangle),
                                      {.size = {560, 180}, .icon = "ui/icon_play"});
  // The icon's parent is moved, not the icon alone, so what shares that parent shifts right too.
  // This makes room for the disc, which covers the button from its left end to -117.
  button.icon->Object()->Parent()->anchoredPosition.x = 50;
  const Node disc = kit::Icon(button.node, "map/level_current", {-215, 6}, 196)->Object();
  const auto controller = holder->Add<MapPlayButtonController>();
  controller->userCurrentLevelText = kit::Label(disc, kit::kHeading.Sized(72), {0, 10}, {112, 96});
  return controller;
}

}  // namespace

// The whole card takes the click, not just the icon. It comes back as the node, so callers can
// rename it or hang more on it.
kit::ButtonParts BuildSideButton(const Node& parent, Sprite icon, Vec2 position, Callback<> onClick) {
  const Node card = kit::Card(parent, position, {164, 176});
  return {{.node = card, .icon = kit::Icon(card, icon, {0, 8}, 134)}, kit::MakeButton(card, std::move(onClick))};
}

Node BuildMapPage(const Node& page, const Ref<PagedView>& pages) {
  const DataNode table = Content::Load("tables/map.json");
  // Seen only while the map is pulled beyond its ends.
  kit::Picture(page, Sprite::White(), {}, kBleedSize, kit::kNight);
  const auto [view, ground] = MapPicture::Build(page, table);
  view->Object()->Add<MapMoverManager>();
  const auto map = page->Add<MapManager>();
  map->pages = pages;
  // The manager is told each time the scroll position changes.
  view->onValueChanged.Add(Bind(map, &MapManager::AnimationChecker));

  const DataNode doors = table["doors"];
  // The order is fixed: front door, kitchen closed and open, exit closed and open. A braced list
  // is evaluated from left to right, so the doors are also created in this order.
  map->doorImages = {BuildFrontDoor(ground, doors), Place(ground, doors["kitchen_closed"]),
                     Place(ground, doors["kitchen_open"]), Place(ground, doors["exit_closed"]),
                     Place(ground, doors["exit_open"])};
  map->decorations = BuildDecorations(ground, table["decorations"]);
  map->currentLevelLight = MapPicture::BuildLight(ground);
  for (const DataNode& level : table["levels"].Items()) {
    const auto button = map->levelControllerList.emplace_back(ground->AddChild("Level")->Add<LevelController>());
    MapPicture::DressLevelButton(*button, level, "map/level_locked");
  }
  map->currentLevelMarker = MapPicture::BuildMarker(ground);

  // A child of the page, beside the scroll view and later than it, so the controls lie over the
  // map and do not move with it.
  const Node controls = page->AddChild("Controls", {}, kDesignSize);
  map->mapPlayButtonController = BuildPlayButton(controls, map);
  return controls;
}
