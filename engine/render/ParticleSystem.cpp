/*
 * Emits particles in bursts or at a steady rate, moves them each frame and draws each as a tinted
 * quad. Play sets the steady flow going and OnAnimate feeds it through Emit, then ages and drops
 * particles. Stop ends only the flow, so OnAnimate keeps working until the last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "engine/core/Random.h"
#include "engine/render/Painter.h"

namespace {

float Pick(ParticleSystem::Range range) { return Random::Cosmetic().Range(range.low, range.high); }

Vec2 Heading(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

}  // namespace

ParticleSystem::ParticleSystem(Sprite picture, Settings initial, int order) : settings(std::move(initial)) {
  sprite = picture;
  sortingOrder = order;
}

void ParticleSystem::Play() {
  playing_ = settings.perSecond > 0;
  Emit(settings.burst);
}

// Needs at least one tint, since the pick takes a remainder by their number. A count of zero or
// less adds nothing.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    const bool spins = settings.spin.low != 0 || settings.spin.high != 0;
    const Vec2 heading = Heading(Pick(settings.direction));
    particles_.push_back({.position = Vec2{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * settings.area,
                          .velocity = heading * Pick(settings.speed),
                          .size = Pick(settings.size),
                          .angle = spins ? Pick({0, 360}) : 0,
                          .spin = Pick(settings.spin),
                          .life = Pick(settings.life),
                          .age = 0,
                          .tint = settings.tints[Random::Cosmetic().Next() % settings.tints.size()]});
  }
}

void ParticleSystem::OnEnable() {
  if (settings.playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
}

void ParticleSystem::OnAnimate() {
  if (!playing_ && particles_.empty()) return;
  const float delta = Time::Delta();
  if (playing_) {
    float whole = 0;
    // Carries the fraction over, so that slow rates still emit: at 20 a second and 0.03 s frames,
    // 0.6 emits none, then 1.2 emits one and keeps 0.2.
    due_ = std::modf(due_ + settings.perSecond * delta, &whole);
    Emit(static_cast<int>(whole));
  }
  for (Particle& particle : particles_) {
    // The clamp stops a long frame from turning the velocity round: drag 3 over 0.5 s gives -0.5,
    // taken as 0.
    particle.velocity = particle.velocity * Clamp01(1 - settings.drag * delta) + settings.gravity * delta;
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
    particle.age += delta;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Draw(Painter& painter) const {
  if (!sprite) return;
  const Affine system = painter.toWorld;
  // The longer side becomes 1, so a 64 by 32 sprite is 1 by 0.5 before the particle's size scales
  // it.
  const Rect shape = Rect::Around(Vec2(0), sprite->size / std::max(sprite->size.x, sprite->size.y));
  for (const Particle& particle : particles_) {
    const float progress = particle.age / particle.life;
    const Vec2 right = Heading(particle.angle) * particle.size * settings.sizeOverLife.Evaluate(progress);
    // Built from the saved transform each time, so that placements do not pile up.
    painter.toWorld = system * Affine{right, {-right.y, right.x}, particle.position};
    const Color fade = kWhite.WithAlpha(settings.alphaOverLife.Evaluate(progress));
    painter.Quad(sprite->page, shape, sprite->uv, color * particle.tint * fade);
  }
}
