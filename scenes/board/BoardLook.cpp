/*
 * Hangs sprites and particle bursts on a node that the caller owns, and returns the new component
 * for further tuning. The sparkle, puff and debris presets differ only in the settings they pass
 * to AddParticles. Sprite offsets come in design pixels and go through Cells, whereas the reach of
 * an effect is already in cells.
 */
#include "scenes/board/BoardLook.h"

#include "game/foundation/catalogues/SpriteManager.h"
#include "scenes/kit/Style.h"

namespace board {

Sprite FoodSprite(FoodType food) { return SpriteManager::Instance->GetFoodSprite(food); }

// A null sprite is allowed and gives a child named "Sprite". The scale goes on the object, so
// children added to it later shrink or grow with it.
Ref<SpriteRenderer> AddSprite(const Node& parent, Sprite sprite, Vec2 pixels, float scale, int order) {
  const Node object = parent->AddChild(sprite ? sprite->name : "Sprite", Cells(pixels));
  object->localScale = {scale, scale, 1};
  return object->Add<SpriteRenderer>(sprite, order);
}

Ref<ParticleSystem> AddParticles(const Node& parent, Sprite sprite, ParticleSystem::Settings settings, int order) {
  return parent->AddChild("Particles")->Add<ParticleSystem>(sprite, std::move(settings), order);
}

// Lifetime is fixed, so `reach` works through speed alone: a reach of 2 gives speeds of 5 to 11.
Ref<ParticleSystem> AddSparkle(const Node& parent, int count, float reach, int order) {
  return AddParticles(parent, "fx/star",
                      {.burst = count,
                       .life = {0.3f, 0.42f},
                       .speed = {2.5f * reach, 5.5f * reach},
                       .size = {0.2f, 0.38f},
                       .spin = {-300, 300},
                       .drag = 0.9f,
                       .sizeOverLife = {{0.4f, 1}, {1, 0.3f}},
                       .tints = {kWhite, kit::kSaffron, Color::Hex(0xFFE53D), Color::Hex(0xFF8AD0)}},
                      order);
}

// Gravity points up here, so the puffs rise while they swell from 0.6 to 1.3 of their size and
// fade out.
Ref<ParticleSystem> AddPuffs(const Node& parent, int count, Color color, int order) {
  return AddParticles(parent, "fx/puff",
                      {.burst = count,
                       .area = Vec2(0.4f),
                       .life = {0.35f, 0.55f},
                       .speed = {0.5f, 1.3f},
                       .size = {0.35f, 0.55f},
                       .spin = {-90, 90},
                       .gravity = {0, 3},
                       .sizeOverLife = {{0, 0.6f}, {1, 1.3f}},
                       .alphaOverLife = {{0.2f, 0.9f}, {1, 0}},
                       .tints = {color}},
                      order);
}

// `size` is a middle value that varies per chip: 0.25 gives chips of 0.175 to 0.3.
Ref<ParticleSystem> AddDebris(const Node& parent, Sprite sprite, int count, std::vector<Color> tints, float size,
                              int order) {
  return AddParticles(parent, sprite,
                      {.burst = count,
                       .area = Vec2(0.4f),
                       .life = {0.28f, 0.38f},
                       .direction = {-20, 200},
                       .speed = {2.5f, 5},
                       .size = {0.7f * size, 1.2f * size},
                       .spin = {-500, 500},
                       .gravity = {0, -14},
                       .tints = std::move(tints)},
                      order);
}

Callback<> PlayOf(const Ref<ParticleSystem>& particles) { return Bind(particles, &ParticleSystem::Play); }

void AddShockwave(AnimationClip& clip, const Node& parent, float time, float reach, Color color) {
  const auto ring = AddSprite(parent, "fx/ring", {}, 1, kEffectOrder);
  // The scale track ends at 1, so this is the final width: a reach of 2 spreads from 0.3 to 2
  // cells.
  ring->size = Vec2(reach);
  ring->color = color;
  ring->Object()->SetActive(false);
  clip.Show(ring->Object(), {{0, false}, {time, true}})
      .Animate(ring->Object(), Channel::Scale, {{time, 0.15f, 0, 6}, {clip.length, 1}})
      .Animate(ring->Object(), Channel::Alpha, {{(time + clip.length) / 2, 1}, {clip.length, 0}});
}

}  // namespace board
