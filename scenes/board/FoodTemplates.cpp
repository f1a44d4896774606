// A food, and what can become of one: a hologram, ice and ash. Whatever can fall has a group to fade it in.

#include "engine/render/Canvas.h"
#include "game/board/food/AshController.h"
#include "game/board/food/FoodController.h"
#include "game/board/food/FrozenController.h"
#include "game/board/food/HologramController.h"
#include "game/foundation/catalogues/MaterialManager.h"
#include "game/foundation/catalogues/MeshManager.h"
#include "scenes/FoodColors.h"
#include "scenes/board/BoardLook.h"
#include "scenes/board/BoardPieces.h"

namespace board {
namespace {

// Puts the picture straight on the node, 0.9 of a cell wide if a cell is one unit, so whatever
// moves, scales or fades the node takes the whole food with it.
void BuildFood(const Node& node, FoodType food) {
  node->Add<CanvasGroup>();
  node->Add<SpriteRenderer>(FoodSprite(food), kPieceOrder)->size = Vec2(0.9f);
}

void BuildHologram(const Node& node, FoodType food) {
  node->Add<CanvasGroup>();
  // Ice is set to this same depth on its own node, which is why its block needs a further step
  // forward to cover a hologram.
  node->localDepth = FoodController::kDepth;
  const auto hologram = node->Add<HologramController>();
  // The field is mostly behind the food, which must stay easy to tell.
  AddSprite(node, "board/hologram");
  hologram->meshRenderer = AddSprite(node, FoodSprite(food), {0, 3}, 0.72f);
  const Node image = hologram->meshRenderer->Object();
  // The field a second time, added after the food and at 0.55 alpha, so that the food looks
  // enclosed by it and still shows through.
  AddSprite(node, "board/hologram")->color.a = 0.55f;

  // The slow bob starts and ends at zero, so the loop has no seam. The sideways jitter and the
  // drop in alpha are squeezed into 1.5 to 1.66 seconds of each 2-second round, and every other
  // moment holds the food at 0.9 alpha. All three move the food alone, not the field.
  hologram->animator = node->Add<Animator>();
  hologram->animator->AddState(
      AnimationClip("Flicker", 2)
          .Animate(image, Channel::OffsetY, {{0, 0}, {1, 0.035f}, {2, 0}})
          .Animate(image, Channel::OffsetX, {{1.5f, 0}, {1.54f, 0.05f}, {1.6f, -0.04f}, {1.66f, 0}})
          .Animate(image, Channel::Alpha, {{1.5f, 0.9f}, {1.56f, 0.45f}, {1.66f, 0.9f}})
          .Looping());
}

void BuildIce(const Node& node) {
  node->Add<CanvasGroup>();
  node->localDepth = FoodController::kDepth;
  const auto ice = node->Add<FrozenController>();
  ice->meshRenderer = AddSprite(node, "board/ice");
  const Node block = ice->meshRenderer->Object();
  block->localDepth = -0.1f;  // over a hologram too
  const auto shards = AddDebris(node, "board/ice_shard", 10, {kWhite}, 0.3f);

  // "Water" is a still pose that holds the block at alpha 0, so the ice is there but unseen until
  // isFreezing is set.
  const auto animator = ice->animator = node->Add<Animator>();
  animator->AddState(AnimationClip("Water").Animate(block, Channel::Alpha, {{0, 0}}));
  // Waits for a refilled food to land.
  animator->AddState(AnimationClip("TileFreezing", 0.36f)
                         .Animate(block, Channel::Alpha, {{0.18f, 0}, {0.3f, 1}})
                         .Animate(block, Channel::Scale, {{0.18f, 1.25f}, {0.36f, 1}}));
  // Shorter than a pass of the cascade, or the next pass would melt it again.
  animator->AddState(AnimationClip("TileFreezeMelting", 0.36f)
                         .Animate(block, Channel::Scale, {{0, 1}, {0.14f, 1.25f}})
                         .Animate(block, Channel::Alpha, {{0.04f, 1}, {0.14f, 0}})
                         .Event(0, PlayOf(shards)));
  // From any state, so that a block still in the middle of freezing can melt as well. Freezing
  // itself can be entered from "Water" alone, and no transition leads back there.
  animator->AddTransition(Animator::kAnyState, "TileFreezeMelting", {"canOpen"});
  animator->AddTransition("Water", "TileFreezing", {"isFreezing"});
}

// The renderer starts with an empty sprite, so the picture has to be set on the controller's
// spriteRenderer. "Settle" scales the node itself, from 0.6 past full size to 1.
void BuildAsh(const Node& node) {
  const auto ash = node->Add<AshController>();
  ash->spriteRenderer = node->Add<SpriteRenderer>(Sprite(), kPieceOrder);
  ash->animator = node->Add<Animator>();
  ash->animator->AddState(
      AnimationClip("Settle", 0.4f).Animate(node, Channel::Scale, {{0, 0.6f}, {0.25f, 1.08f}, {0.4f, 1}}));
}

}  // namespace

MeshData FoodAssets() {
  MeshData data{.outlineMeshAssets = OutlineAssets(), .ashAsset = {"Ash", BuildAsh}, .frozenMesh = {"Ice", BuildIce}};
  // Both lists grow in the same pass, so one index means the same food in each. The lambdas take
  // the food by value because they run after this loop has ended.
  for (const FoodType food : EnumValues<FoodType>()) {
    data.foodMeshAssets.emplace_back(EnumName(food), [food](const Node& node) { BuildFood(node, food); });
    data.foodHologramMeshAssets.emplace_back(EnumName(food) + " Hologram",
                                             [food](const Node& node) { BuildHologram(node, food); });
  }
  return data;
}

MaterialData Materials() {
  const Material faint(kWhite.WithAlpha(0.4f));
  MaterialData data{.frozenShadowMaterial = faint, .hologramShadowMaterial = faint, .balloonShadowMaterial = faint};
  // One entry for each food in the order of the enum, as in FoodAssets. A new food needs its own
  // entry in FoodColors() before this lookup can serve it.
  for (const FoodType food : EnumValues<FoodType>()) {
    data.foodShadowMaterials.emplace_back(kWhite);
    data.ingredientBoxMaterials.emplace_back(FoodColors().at(food));
  }
  return data;
}

}  // namespace board
