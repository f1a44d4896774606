/*
 * Gives an object an endless movement by adding an Animator with one looping clip. Spin, Pulse and
 * Bob differ just in the channel and the curve that they pass to Loop.
 */
#include "scenes/kit/Motion.h"

#include "engine/animation/Animator.h"

namespace kit {
namespace {

Node Loop(const Node& node, float seconds, Channel channel, Curve curve) {
  node->Add<Animator>()->AddState(AnimationClip("Loop", seconds).Animate(node, channel, std::move(curve)).Looping());
  return node;
}

}  // namespace

Node Spin(const Node& node, float secondsPerTurn) {
  // Straight keys keep the speed even, and a full turn ends where it began, so the repeat does not
  // show.
  return Loop(node, secondsPerTurn, Channel::Angle, Curve::Straight({{0, 0}, {secondsPerTurn, -360}}));
}

Node Pulse(const Node& node, float swell, float seconds) {
  // It starts and ends at 1, so the loop has no jump. By default it reaches 1.06 after 0.6 seconds
  // and is back after 1.2.
  return Loop(node, seconds, Channel::Scale, {{0, 1}, {seconds / 2, 1 + swell}, {seconds, 1}});
}

Node Bob(const Node& node, float height, float seconds) {
  return Loop(node, seconds, Channel::OffsetY, {{0, 0}, {seconds / 2, height}, {seconds, 0}});
}

}  // namespace kit
