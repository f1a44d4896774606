#pragma once

#include "engine/scene/SceneObject.h"

// Endless small movements that keep a screen alive. Each answers `node`, whose own angle, scale or place it takes over;
// so for a button, move an object around it.
namespace kit {

// Clockwise.
Node Spin(const Node& node, float secondsPerTurn = 16);
Node Pulse(const Node& node, float swell = 0.06f, float seconds = 1.2f);
Node Bob(const Node& node, float height = 12, float seconds = 2);

}  // namespace kit
