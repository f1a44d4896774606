#pragma once

#include "engine/render/ParticleSystem.h"
#include "scenes/kit/Kit.h"

// Golden stars that fly out of the middle of `parent`, `count` of them each time that the system is played.
inline Ref<ParticleSystem> StarBurst(const Node& parent, int count, float speed) {
  return parent->AddChild("Stars")->Add<ParticleSystem>(
      "fx/star", ParticleSystem::Settings{.burst = count,
                                          .life = {0.4f, 0.7f},
                                          .speed = {speed / 2, speed},
                                          .size = {24, 46},
                                          .spin = {-240, 240},
                                          .drag = 0.8f,
                                          .tints = {kit::kSaffron, kit::kCream}});
}

// The middle of a popup that hands something over: rays and a slow stream of stars, and the object that the prize goes
// under, which breathes.
inline Node PrizeStage(const Node& body, Vec2 position, float size) {
  const auto stars = StarBurst(kit::Rays(body, position, size), 0, size * 0.8f);
  stars->settings.perSecond = 14;
  stars->settings.life = {0.8f, 1.2f};
  stars->settings.playOnEnable = true;
  return kit::Pulse(body->AddChild("Prize", position), 0.04f, 1.6f);
}
