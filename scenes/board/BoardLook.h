#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/BoardTypes.h"
#include "scenes/Sorting.h"

// What the board's templates share: their places on screen and in the sorting, and a few effects.
namespace board {

// Design pixels from the middle of the screen, y up.
inline constexpr float kSkewerY = 122, kGridY = -455, kBarY = -1070;

// Everything that stands on a cell shares one order and sorts by depth, so that a flying food can pass over the rest.
inline constexpr int kPlateOrder = sorting::kBoard, kMarkOrder = kPlateOrder + 1, kShadowOrder = kPlateOrder + 2,
                     kLineOrder = kPlateOrder + 5, kPieceOrder = kPlateOrder + 10, kEffectOrder = kPlateOrder + 20;

inline constexpr const char* kPowerUpMeshLayer = "PowerUpMesh";

// Design pixels as cells.
inline Vec2 Cells(Vec2 pixels) { return pixels / kPixelsPerUnit; }

Sprite FoodSprite(FoodType food);

// A new child with a picture. Of two pieces at one depth, the later is drawn on top.
Ref<SpriteRenderer> AddSprite(const Node& parent, Sprite sprite, Vec2 pixels = {}, float scale = 1,
                              int order = kPieceOrder);
Ref<ParticleSystem> AddParticles(const Node& parent, Sprite sprite, ParticleSystem::Settings settings,
                                 int order = kEffectOrder);
// Stars that fly out about as far as `reach`, in cells.
Ref<ParticleSystem> AddSparkle(const Node& parent, int count, float reach, int order = kEffectOrder);
Ref<ParticleSystem> AddPuffs(const Node& parent, int count, Color color, int order = kEffectOrder);
// Chips that are thrown up and fall.
Ref<ParticleSystem> AddDebris(const Node& parent, Sprite sprite, int count, std::vector<Color> tints,
                              float size = 0.25f, int order = kEffectOrder);
Callback<> PlayOf(const Ref<ParticleSystem>& particles);
// Adds to a clip a ring that spreads from `parent` at `time`, to `reach` cells across.
void AddShockwave(AnimationClip& clip, const Node& parent, float time, float reach, Color color);

}  // namespace board
