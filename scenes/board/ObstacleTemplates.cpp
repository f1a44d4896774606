// The five obstacles. What opens does so through "canOpen" and a clip with "Explode" in its name.

#include "engine/core/Random.h"
#include "game/board/obstacles/IngredientBoxLook.h"
#include "game/board/obstacles/ObstacleManager.h"
#include "scenes/board/BoardLook.h"
#include "scenes/board/BoardPieces.h"
#include "scenes/kit/Style.h"

namespace board {
namespace {

// Pops up after the foods of the same refill have landed, and goes on to `idle`.
Ref<Animator> AddAnimator(const Node& node, const Node& body, const AnimationClip& idle) {
  const auto animator = node->Add<Animator>();
  animator->restoresPose = true;
  animator->AddState(
      AnimationClip("Appear", 0.4f).Animate(body, Channel::Scale, {{0.12f, 0}, {0.3f, 1.15f}, {0.4f, 1}}));
  animator->AddState(idle);
  // The idle clip is found by its name, so that name must be unique among the states of this
  // animator.
  animator->AddTransition("Appear", idle.name, {.atEnd = true});
  // The speed holds for every clip added to this animator later, not just for the idle one: at 1.1
  // the 0.4 seconds of "Appear" take about 0.36.
  animator->speed = Random::Cosmetic().Range(1.0f, 1.1f);  // so that neighbours drift out of step
  return animator;
}

// Lets an obstacle open in the middle of appearing, trembling or taking a hit, since the
// transition starts from any state. The clip should be complete, shockwave included, before it is
// handed over.
void AddOpening(Animator& animator, const AnimationClip& explode) {
  animator.AddState(explode);
  animator.AddTransition(Animator::kAnyState, explode.name, {"canOpen"});
}

// Makes `calm` tremble while the chain touches the obstacle.
void AddTremble(Animator& animator, const Node& body, AnimationClip calm) {
  // The clip is a copy, so renaming it leaves the caller's alone. For "Box_3", calmName keeps
  // "Box_3" and the copy becomes "Box_3_Near", which still carries the curves and swaps of the
  // calm clip and gains the trembling on top.
  const std::string calmName = std::exchange(calm.name, calm.name + "_Near");
  // The calm poses of the box have a length of 0, which would leave no time to tremble. The bomb's
  // idle is 0.36 long already, so its spark keeps its rhythm.
  calm.length = 0.36f;
  animator.AddState(calm.Animate(body, Channel::Scale, {{0, 1}, {0.18f, 1.08f}, {0.36f, 1}})
                        .Animate(body, Channel::Angle, {{0, 0}, {0.09f, 3}, {0.27f, -3}, {0.36f, 0}})
                        .Looping());
  // The pair forms a switch: in while isVrellNear is set, out again when it is back at 0. The calm
  // state must be in the animator too, under the name kept in calmName.
  animator.AddTransition(calmName, calm.name, {"isVrellNear"});
  animator.AddTransition(calm.name, calmName, {"isVrellNear", 0});
}

// The studs on its lid, and its cracks, show the hits that it still takes.
void BuildBox(const Node& node) {
  const auto look = node->Add<IngredientBoxLook>();
  // Everything that can be seen hangs from "Centre", moved back by kOffset. Only "Body" is scaled
  // and turned, so the splinters, the sparkle and the shockwave keep their size while the crate
  // shrinks to nothing.
  const Node centre = node->AddChild("Centre", -Vec2(IngredientBoxLook::kOffset));
  const Node body = centre->AddChild("Body");
  const Node crate = AddSprite(body, "board/box_3", {}, 2.12f)->Object();
  look->label = AddSprite(body, {}, {}, 0.9f);
  std::vector<Node> studs;
  for (const float x : {-48.0f, 0.0f, 48.0f}) {
    AddSprite(body, "fx/circle", {x, -108}, 0.7f)->color = kit::kBrown;
    const auto rim = AddSprite(body, "fx/circle", {x, -108}, 0.54f);
    rim->color = kit::kCream;
    studs.emplace_back(rim->Object());
    // The tinted middle is a child of the rim, so hiding the rim hides both. The brown disc is not
    // among the studs and stays behind as an empty socket.
    look->tinted.push_back(AddSprite(studs.back(), "fx/circle", {}, 0.74f));
  }
  const auto splinters = AddDebris(centre, "fx/confetti", 16, {kit::kWood, Color::Hex(0x7D4A22)}, 0.36f);
  splinters->settings.area = Vec2(1.6f);

  // Builds a clip that sets the whole look for one health, not just what changed, so that it is
  // right whichever state came before. For health 2 it is named "Box_2", swaps in "board/box_2"
  // and shows studs 0 and 1 but not 2. Health 0 hides every stud and keeps the picture
  // "board/box_1".
  const auto posed = [&](const std::string& name, int health, float length) {
    AnimationClip clip(fmt::format("{}_{}", name, health), length);
    clip.Swap(crate, {{0, fmt::format("board/box_{}", std::max(health, 1))}});
    for (int i = 0; i < std::ssize(studs); ++i) clip.Show(studs[i], {{0, i < health}});
    return clip;
  };
  const auto animator = AddAnimator(node, body, posed("Box", 3, 0));
  // The crate swells to 1.18 and is gone by 0.2; the rest of the 0.45 seconds is left to the
  // pieces and the shockwave.
  AnimationClip explode = posed("Box_Explode", 0, 0.45f);
  explode.Animate(body, Channel::Scale, {{0, 1}, {0.08f, 1.18f}, {0.2f, 0}})
      .Event(0.04f, PlayOf(splinters))
      .Event(0.04f, PlayOf(AddSparkle(centre, 14, 1.6f)));
  AddShockwave(explode, centre, 0.06f, 3.2f, kit::kCream);
  AddOpening(*animator, explode);

  // Adds the way down, one hit at a time. With health at 2, "Box_3" goes to "Box_Hit_2" and, when
  // that has ended, to "Box_2"; with health at 1, "Box_2" goes on to "Box_Hit_1". There is no way
  // from "Box_3" straight to "Box_Hit_1".
  for (const int health : {2, 1}) {
    const AnimationClip calm = posed("Box", health, 0);
    const AnimationClip hit =
        posed("Box_Hit", health, 0.3f)
            .Animate(body, Channel::Angle, {{0, 0}, {0.05f, 7}, {0.14f, -6}, {0.22f, 3}, {0.3f, 0}})
            .Animate(body, Channel::Scale, {{0, 0.88f}, {0.15f, 1.05f}, {0.3f, 1}})
            .Event(0, PlayOf(splinters));
    animator->AddState(calm);
    animator->AddState(hit);
    // A hit can come while the box is trembling, so both forms need a way out. The "_Near" states
    // are added only further down, which works because transitions refer to states by name.
    for (const char* from : {"Box_{}", "Box_{}_Near"}) {
      animator->AddTransition(fmt::format(fmt::runtime(from), health + 1), hit.name,
                              {"health", static_cast<float>(health)});
    }
    animator->AddTransition(hit.name, calm.name, {.atEnd = true});
  }
  // Comes last because each trembling state returns to its calm one: "Box_3" came with the
  // animator, the other two with the loop above.
  for (const int health : {3, 2, 1}) AddTremble(*animator, body, posed("Box", health, 0));
}

// The one obstacle here without an opening: nothing in its animator listens to canOpen. The flame
// is a sprite apart from the base, so that it alone stretches and sways, and both of its curves
// end on the value they began with, which keeps the loop smooth.
void BuildFire(const Node& node) {
  const Node body = node->AddChild("Body");
  AddSprite(body, "fx/glow", {}, 0.8f, kShadowOrder)->color = Color::Hex(0xFF7A1C, 0.8f);
  const Node flame = AddSprite(body, "board/fire_flame", {0, -32}, 0.89f)->Object();
  AddSprite(body, "board/fire_base");
  AddParticles(body, "fx/circle",
               {.perSecond = 3,
                .playOnEnable = true,
                .area = {0.5f, 0.1f},
                .direction = {75, 105},
                .speed = {0.6f, 1},
                .size = {0.05f, 0.09f},
                .tints = {kit::kSaffron, kit::kTomato}});
  AddAnimator(node, body,
              AnimationClip("Flicker", 0.7f)
                  .Animate(flame, Channel::ScaleY, {{0, 1}, {0.18f, 1.1f}, {0.36f, 0.94f}, {0.54f, 1.06f}, {0.7f, 1}})
                  .Animate(flame, Channel::Angle, {{0, -4}, {0.35f, 4}, {0.7f, -4}})
                  .Looping());
}

void BuildBomb(const Node& node) {
  const Node body = node->AddChild("Body");
  AddSprite(body, "board/bomb");
  const auto spark = AddSprite(body, "fx/spark", {46, 46}, 0.8f);
  spark->color = Color::Hex(0xFFF3A0);
  // The spark turns at an even 250 degrees a second, 90 in each round of 0.36, while it swells and
  // shrinks once.
  const AnimationClip idle = AnimationClip("Bomb", 0.36f)
                                 .Animate(spark->Object(), Channel::Angle, Curve::Straight({{0, 0}, {0.36f, 90}}))
                                 .Animate(spark->Object(), Channel::Scale, {{0, 0.6f}, {0.18f, 1.1f}, {0.36f, 0.6f}})
                                 .Looping();
  const auto animator = AddAnimator(node, body, idle);
  // Undoes the random speed from AddAnimator, since the blast has to keep time with things outside
  // this animator. At 1.1 it would come at about 0.35 seconds instead of 0.38.
  animator->speed = 1;

  // The blast comes as the jokers do: the opening time, which counts the conversion too, divided by 2.6.
  constexpr float kBlast = 0.38f;
  AnimationClip explode("Bomb_Explode", 0.66f);
  // Hangs from the node and not from the body, so it neither swells with the bomb nor disappears
  // with it. It starts at alpha 0 and is brightest at 0.42, the very moment the body is switched
  // off, which covers the disappearance.
  const auto flash = AddSprite(node, "fx/glow", {}, 2.4f, kEffectOrder);
  flash->color = Color::Hex(0xFFF3A0, 0);
  explode.Animate(body, Channel::Scale, {{0, 1}, {0.1f, 1.25f}, {0.18f, 1.05f}, {kBlast, 1.55f}})
      .Animate(body, Channel::Angle, {{0, 0}, {0.08f, 10}, {0.16f, -10}, {0.24f, 10}, {kBlast, -10}})
      .Show(body, {{0, true}, {kBlast + 0.04f, false}})
      .Animate(flash->Object(), Channel::Alpha, {{kBlast - 0.04f, 0}, {kBlast + 0.04f, 1}, {explode.length, 0}})
      .Event(kBlast, PlayOf(AddSparkle(node, 26, 1.7f)));
  AddShockwave(explode, node, kBlast, 4, kit::kSaffron);
  AddOpening(*animator, explode);
  AddTremble(*animator, body, idle);

  // The support lands 0.2 seconds before this clip ends.
  animator->AddState(AnimationClip("Bomb_Coming_Start", 0.6f)
                         .Animate(body, Channel::OffsetX, Curve::Straight({{0, 6}, {0.45f, 0}}))
                         .Animate(body, Channel::OffsetY, {{0, 1, 0, 12}, {0.45f, 0, -14, 0}})
                         .Animate(body, Channel::Angle, Curve::Straight({{0, -360}, {0.45f, 0}}))
                         .Animate(body, Channel::Scale, {{0, 3}, {0.45f, 0.85f}, {0.53f, 1.1f}, {0.6f, 1}}));
  // No transition leads into this clip, so it has to be started by name. Once it ends, the bomb is
  // in the same idle state as one that came through "Appear", and trembles and opens like it.
  animator->AddTransition("Bomb_Coming_Start", idle.name, {.atEnd = true});
}

// The body grows to 1.4 and is switched off at 0.11, just as the scraps fly. It must be a child of
// the node: the animator and the scraps sit on the node and have to outlive it.
void AddBursting(const Node& node, const Node& body, const AnimationClip& idle, Sprite scrap, Color color) {
  AnimationClip explode("Explode", 0.5f);
  explode.Animate(body, Channel::Scale, {{0, 1}, {0.11f, 1.4f}})
      .Show(body, {{0, true}, {0.11f, false}})
      .Event(0.11f, PlayOf(AddDebris(node, scrap, 14, {color, color, kWhite})));
  AddShockwave(explode, node, 0.11f, 1.9f, color);
  AddOpening(*AddAnimator(node, body, idle), explode);
}

void BuildBalloon(const Node& node) {
  const Node body = AddSprite(node, "board/balloon")->Object();
  AddBursting(node, body,
              AnimationClip("Float", 2.4f)
                  .Animate(body, Channel::OffsetY, {{0, 0}, {1.2f, 0.04f}, {2.4f, 0}})
                  .Animate(body, Channel::Angle, {{0, 0}, {0.6f, 4}, {1.8f, -4}, {2.4f, 0}})
                  .Looping(),
              "fx/confetti", Color::Hex(0x3C9BF0));
}

// Two beats, at 0.12 and 0.36, and then a rest from 0.55 until the loop starts again at 1.3.
void BuildHeart(const Node& node) {
  const Node body = AddSprite(node, "board/valentine_heart")->Object();
  AddBursting(node, body,
              AnimationClip("Beat", 1.3f)
                  .Animate(body, Channel::Scale, {{0, 1}, {0.12f, 1.08f}, {0.24f, 1}, {0.36f, 1.06f}, {0.55f, 1}})
                  .Looping(),
              "order/patience_mark", Color::Hex(0xFF4F8B));
}

}  // namespace

ObstacleData ObstacleAssets() {
  return {{{"Ingredient Box", BuildBox},
           {"Fire", BuildFire},
           {"Joker Bomb", BuildBomb},
           {"Balloon", BuildBalloon},
           {"Valentine Heart", BuildHeart}}};
}

}  // namespace board
