#pragma once

#include "engine/render/ParticleSystem.h"

// Dumo as a puppet of separate parts, in design pixels, with his origin on the ground between his feet. Each object's
// origin is its joint. Left and right are the screen's.
struct DumoRig {
  DumoRig(const Node& parent, int sortingOrder);

  // All of him; and `face`, which carries the features and slides over the head when he looks aside.
  Node figure, feet, body, head, face;
  Node blush, eyes, mouth, moustache, hat, brows, drop;
  // His mouth is inside `lips`, which gives way to `chatter` while he speaks.
  Node lips, chatter;
  Node left, right;
  // These stand in for both arms, and for the right one.
  Node heartArms, upperArm, lowerArm, hand;
  Ref<ParticleSystem> hearts, kiss, notes, sparks, spice;
};
