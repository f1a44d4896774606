#pragma once

#include <vector>

#include "engine/animation/Curve.h"
#include "engine/render/Drawable.h"

// Small copies of `sprite` that fly off, in the object's own space: design pixels under a canvas, cells elsewhere.
class ParticleSystem : public Drawable {
 public:
  struct Range {
    float low = 0, high = 0;
  };
  struct Settings {
    int burst = 0;        // how many Play emits at once
    float perSecond = 0;  // how many follow until Stop
    bool playOnEnable = false;
    Vec2 area{0};  // the box they start in
    Range life{0.5f, 0.8f};
    Range direction{0, 360};  // degrees, anticlockwise from the right
    Range speed{1, 2};
    Range size{0.2f, 0.3f};
    Range spin{0, 0};  // degrees a second; spinning particles start at any angle
    Vec2 gravity{0};
    float drag = 0;  // the part of its speed that a particle loses in a second
    Curve sizeOverLife{{0, 1}};
    Curve alphaOverLife{{0.6f, 1}, {1, 0}};
    std::vector<Color> tints{kWhite};
  };

  ParticleSystem() = default;
  ParticleSystem(Sprite picture, Settings initial, int order = 0);

  Settings settings;

  void Play();
  // Those in the air fly on.
  void Stop() { playing_ = false; }
  void Clear() { particles_.clear(); }
  void Emit(int count);
  size_t Count() const { return particles_.size(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnAnimate() override;
  void Draw(Painter& painter) const override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float size, angle, spin, life, age;
    Color tint;
  };
  std::vector<Particle> particles_;
  float due_ = 0;
  bool playing_ = false;
};
