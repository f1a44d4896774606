// One cell: its plate and marks, the places for its contents, and the effects that outlast any one food.

#include "engine/ui/TouchArea.h"
#include "game/board/food/FoodController.h"
#include "game/board/food/FoodJuiceController.h"
#include "game/board/obstacles/ObstacleController.h"
#include "game/board/outline/OutlineManager.h"
#include "game/board/tile/TileTapArea.h"
#include "scenes/FoodColors.h"
#include "scenes/board/BoardLook.h"
#include "scenes/board/BoardPieces.h"

namespace board {
namespace {

// A diagonal stroke passes 0.7 from the middles of the cells beside it.
constexpr float kDragRadius = 0.42f;
// Foods rest at -1. They fall behind obstacles, and ice lies over both.
constexpr float kObstacleDepth = -1.2f, kBurnDepth = -1.1f, kBlockDepth = -0.5f;

// The depth goes on the new node itself, so whatever is later put under the place inherits it and
// needs no depth of its own.
Node AddPlace(const Node& cell, std::string name, float depth) {
  const Node place = cell->AddChild(std::move(name));
  place->localDepth = depth;
  return place;
}

// Switches off the whole object, where SetEnabled(false) stops only one component. Answers the
// node, because that is what a clip's Show track needs to bring the picture back.
Node Hidden(const Ref<SpriteRenderer>& picture) {
  picture->Object()->SetActive(false);
  return picture->Object();
}

// The drops are made white, and the controller gets one colour for each entry of FoodColors, so a
// single particle system serves every food in that table. The particles start from an event at
// time 0 of Juice_Drop_Effect, while Idle has no events and leaves them alone.
Ref<FoodJuiceController> AddJuice(const Node& cell) {
  const auto drops = AddDebris(cell, "fx/drop", 7, {kWhite}, 0.2f);
  const auto juice = drops->Object()->Add<FoodJuiceController>();
  juice->foodJuiceRenderers = {drops};
  for (const auto& [food, color] : FoodColors()) juice->foodJuiceColorsList.push_back({food, color});
  juice->animator = drops->Object()->Add<Animator>();
  juice->animator->AddState(AnimationClip("Idle"));
  juice->animator->AddState(AnimationClip("Juice_Drop_Effect").Event(0, PlayOf(drops)));
  return juice;
}

// Builds the three pictures of burning and the animator that drives them, and stores both the
// animator and the flames' renderer in `food`. The singe and the blaze are hidden objects that
// their own clips show. The flames stay an active object with a disabled renderer, so
// Food_Burn_Burning only scales them and does not make them visible.
void AddBurning(const Node& cell, FoodController& food) {
  const Node place = AddPlace(cell, "Burning", kBurnDepth);
  const Node singe = Hidden(AddSprite(place, "board/burn_1"));
  food.foodBurnSpriteRenderer = AddSprite(place, "board/burn_2");
  food.foodBurnSpriteRenderer->SetEnabled(false);
  const Node flames = food.foodBurnSpriteRenderer->Object();
  const Node blaze = Hidden(AddSprite(place, "board/fire_flame", {0, -62}, 1, kEffectOrder));
  const Callback<> smoke = PlayOf(AddPuffs(place, 5, Color::Hex(0x6E6572)));

  const auto animator = food.foodAnimator = place->Add<Animator>();
  animator->restoresPose = true;
  animator->AddState(AnimationClip("Food_Burn_Reset"));
  // Registers a clip and records its name in animationClipList, so the list keeps the order of
  // these calls. Food_Burn_Reset is added directly above and is therefore not in the list.
  const auto add = [&](const AnimationClip& clip) {
    animator->AddState(clip);
    food.animationClipList.push_back(clip.name);
  };
  add(AnimationClip("Food_Burn_Singed", 0.6f)
          .Show(singe, {{0, true}})
          .Animate(singe, Channel::ScaleY, {{0, 1}, {0.15f, 1.1f}, {0.3f, 1}, {0.45f, 1.1f}, {0.6f, 1}}));
  add(AnimationClip("Food_Burn_Burning", 0.5f).Animate(flames, Channel::Scale, {{0, 1}, {0.25f, 1.13f}, {0.5f, 1}}));
  // The blaze swells to 1.5 at 0.12 and is gone at 0.44, just inside the clip's 0.45 seconds. The
  // smoke starts at 0.1, near the peak.
  add(AnimationClip("Food_Burn_Burnt", 0.45f)
          .Show(blaze, {{0, true}, {0.44f, false}})
          .Animate(blaze, Channel::Scale, {{0, 1}, {0.12f, 1.5f}, {0.45f, 0.2f}})
          .Event(0.1f, smoke));
  add(AnimationClip("Ash_Crumble").Event(0, smoke));
  add(AnimationClip("Ash_Scatter").Event(0, smoke));
  animator->SetEnabled(false);
}

Ref<FoodController> AddFood(const Node& cell, const Tile& tile) {
  const auto food = cell->Add<FoodController>();
  food->myTile = tile;
  food->meshParent = cell->AddChild("Food");
  food->foodShadow = AddSprite(cell, "board/food_shadow", {0, -48}, 1, kShadowOrder);
  food->foodShadow->SetEnabled(false);
  food->foodJuiceController = AddJuice(cell);
  AddBurning(cell, *food);
  return food;
}

// Two touch areas share the cell. The circle of radius 0.42 lies on the cell itself, and the unit
// square on a child that also carries the tap handler. A square's corner is about 0.71 from the
// middle, so a touch there meets the square but not the circle.
void BuildTile(const Node& cell, std::shared_ptr<const OutlineData> outlineData) {
  const auto tile = cell->Add<TileController>();
  cell->Add<TouchArea>(kDragRadius)->sortingOrder = kMarkOrder;
  const Node corners = cell->AddChild("Corners", {}, Vec2(1));
  corners->Add<TouchArea>()->sortingOrder = kPlateOrder;
  corners->Add<TileTapArea>()->myTile = tile;
  tile->tapSquare = corners;

  // The plate starts with an empty sprite; the light and dark choices are handed over by name.
  tile->background = cell->Add<SpriteRenderer>(Sprite(), kPlateOrder);
  tile->backgroundSprites = {"board/cell_light", "board/cell_dark"};
  tile->selectedMark = Hidden(AddSprite(cell, "board/cell_selected", {}, 1, kMarkOrder));
  tile->litMark = Hidden(AddSprite(cell, "board/cell_target", {}, 1, kMarkOrder));
  tile->conversionSparkle = AddSparkle(cell, 7, 0.7f);

  tile->foodController = AddFood(cell, tile);
  tile->blockParent = AddPlace(cell, "Block", kBlockDepth);
  tile->obstacleParent = AddPlace(cell, "Obstacle", kObstacleDepth);
  tile->obstacleController = tile->obstacleParent->Add<ObstacleController>();
  tile->obstacleController->myTile = tile;
  tile->outlineManager = cell->AddChild("Outline")->Add<OutlineManager>();
  tile->outlineManager->outlineData = std::move(outlineData);
}

}  // namespace

// The outline data is computed once, here, and the builder captures a shared pointer to it. Each
// cell built from this asset copies the pointer and not the data, which is const because the cells
// share it.
AssetReference TileAsset() {
  const auto outlineData = std::make_shared<const OutlineData>(OutlinePlacements());
  return {"Tile", [outlineData](const Node& cell) { BuildTile(cell, outlineData); }};
}

}  // namespace board
