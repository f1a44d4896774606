/*
 * Builds the splash scene, where a logo, rays and four sparkles come in over a backdrop through a
 * single clip, and a transition on the root names Intro as the next scene. Each track refers to
 * the node it moves, so the nodes are made before their tracks, and the finished clip is moved
 * into the animator last.
 */
#include "engine/animation/Animator.h"
#include "game/foundation/loading/SceneTransition.h"
#include "scenes/AllScenes.h"
#include "scenes/kit/Kit.h"

namespace {

// The last sparkle starts at 0.35 + 3 * 0.15 = 0.8 and settles at 1.3, so the clip must not get
// shorter than that.
constexpr float kEntranceSeconds = 1.4f;

// Swells from nothing at `start`, a little too far, and settles.
Curve SpringAt(float start, float overshoot) { return {{start, 0}, {start + 0.3f, overshoot}, {start + 0.5f, 1}}; }

void AddSparkles(const Node& stage, AnimationClip& entrance) {
  float start = 0.35f;
  for (const Vec3 sparkle : {Vec3(-400, 340, 110), Vec3(430, -300, 90), Vec3(330, 390, 70), Vec3(-330, -370, 60)}) {
    const Node place = stage->AddChild("Sparkle", sparkle);
    // The pulse works on the icon and the entrance scales the node around it, so the two don't
    // overwrite each other. The third number of each sparkle is its icon's size.
    kit::Pulse(kit::Icon(place, "fx/spark", {}, sparkle.z)->Object(), 0.3f, 0.5f + start);
    entrance.Animate(place, Channel::Scale, SpringAt(start, 1.4f));
    start += 0.15f;
  }
}

}  // namespace

void BuildSplashScene(Node root) {
  root->Add<SceneTransition>()->targetSceneName = "Intro";

  const Node canvas = AddCanvas(root, "Splash", sorting::kMenu);
  kit::Backdrop(canvas);
  const Node stage = canvas->AddChild("Stage", {0, 100});
  const Node rays = kit::Rays(stage, {}, 1900, Color::Hex(0xFFE08A));
  const Node logo = kit::Icon(stage, "brand/logo")->Object();

  AnimationClip entrance("Entrance", kEntranceSeconds);
  entrance.Animate(logo, Channel::Scale, SpringAt(0, 1.1f))
      .Animate(logo, Channel::Angle, {{0, -14}, {0.3f, 4}, {0.55f, 0}})
      .Animate(rays, Channel::Scale, {{0.1f, 0}, {0.7f, 1}});
  AddSparkles(stage, entrance);
  stage->Add<Animator>()->AddState(std::move(entrance));
}
