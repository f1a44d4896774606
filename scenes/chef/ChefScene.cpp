/*
 * Assembles the chef, both in the serving hatch beside the board and as a figure for popups, and
 * connects him to his managers and his speech bubble. Both figures go through one helper that
 * loads the repertoire into an animator. The hatch adds masking, pastimes and a separate animator
 * for talking, which is passed on to the bubble so that each new line moves his mouth. Everything
 * here runs once, at building time; afterwards the animators, clip events and callbacks do the
 * work.
 */
#include "scenes/chef/ChefScene.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/level/chef/DialogHandler.h"
#include "game/level/chef/DialogPanel.h"
#include "game/level/chef/DumoController.h"
#include "game/level/chef/DumoManager.h"
#include "game/level/chef/DumoPanel.h"
#include "game/level/chef/DumoZestroAnimationHandler.h"
#include "scenes/chef/Act.h"
#include "scenes/chef/DumoClips.h"
#include "scenes/kit/Kit.h"

namespace {

// The middle of the hatch's sill, and of the bubble's top edge, from the screen's centre.
constexpr Vec2 kSill{-318, 428}, kBubbleTop{-218, 388};
constexpr Vec2 kBubbleSize{612, 190};
// Scales the hatch's chef only. It also scales how far his stand sinks below the sill, which is 74
// design pixels here.
constexpr float kChefScale = 0.74f;

// Idle and Zestro are passed in because they differ between views: a gloomy chef has another idle,
// and the hatch adds mask events to Zestro. The other clips are the same for every view and are
// made here from the rig.
Ref<DumoController> AddView(const Node& view, const DumoRig& rig, AnimationClip idle, AnimationClip zestro) {
  using namespace dumo;
  const auto controller = view->Add<DumoController>();
  controller->parentObject = view;
  const auto animator = controller->animator = view->Add<Animator>();
  animator->restoresPose = true;
  animator->AddState(std::move(idle));
  animator->AddState(std::move(zestro));
  for (const auto clip : {IdleLR, Clapping, DanceLow, DanceMedium, DanceHigh, Scared, Relaxed, LookDown, NoNoNo, Lose,
                          HeartEye, Lovely, KissHeartSend, HeartShapeHand}) {
    animator->AddState(clip(rig));
  }
  return controller;
}

// Left alone, he finds something to do between spells of standing about.
void AddPastimes(const Ref<Animator>& animator, AnimationClip idle) {
  // Chains the states into a ring: Idle, IdleLR, IdleAfterIdleLR, LookDown, IdleAfterLookDown,
  // Relaxed, and Idle again. The idle clip is added again under new names because each spell has
  // to lead to a different pastime, which one Idle state could not do. The pastimes must already
  // be in the animator, and `idle` must come in under the name Idle.
  std::string spell = idle.name;
  for (const std::string pastime : {"IdleLR", "LookDown", "Relaxed"}) {
    animator->AddTransition(spell, pastime, {.atEnd = true});
    spell = idle.name = pastime == "Relaxed" ? "Idle" : "IdleAfter" + pastime;
    if (spell != "Idle") animator->AddState(idle);
    animator->AddTransition(pastime, spell, {.atEnd = true});
  }
}

// Moves his mouth for about as long as a line's voice lasts.
Ref<Animator> AddChatter(const DumoRig& rig) {
  constexpr float kLength = 1.4f;
  // A second animator, apart from the one that plays his gestures, lets him talk during any of
  // them. It shifts the moustache up and down, while the gestures only turn it, so the two do not
  // compete. The last keys bring the plain lips back, and 14 half swings return the moustache to
  // 0.
  const auto animator = rig.lips->Parent()->Add<Animator>();
  animator->AddState(AnimationClip("Quiet"));
  animator->AddState(AnimationClip("Talk", kLength)
                         .Show(rig.lips, {{0, false}, {kLength, true}})
                         .Show(rig.chatter, {{0, true}, {kLength, false}})
                         .Animate(rig.chatter, Channel::ScaleY, Sway(0.5f, 1.25f, 0.2f, kLength))
                         .Animate(rig.moustache, Channel::OffsetY, Sway(0, 4, 0.2f, kLength)));
  return animator;
}

template <class Renderer>
Ref<Renderer> AddHatchPiece(const Node& view, Sprite sprite) {
  return view->AddChild(sprite->name)->Add<Renderer>(sprite, sorting::kChef);
}

// Dumo in the kitchen's serving hatch, which hides him from the waist down. Answers the animator of his talking.
Ref<Animator> BuildProfile(const Node& root, const Ref<DumoManager>& manager) {
  const Node view = root->AddChild("Dumo", kSill / kPixelsPerUnit);
  AddHatchPiece<SpriteRenderer>(view, "chef/hatch");
  const auto mask = AddHatchPiece<SpriteMask>(view, "chef/hatch_mask");
  // The stand's scale includes the step from design pixels to world units, so the rig inside it
  // can be laid out in design pixels, as it is under a canvas.
  const Node stand = view->AddChild("Stand", Vec2(0, -100 * kChefScale) / kPixelsPerUnit);
  stand->localScale = Vec3(kChefScale / kPixelsPerUnit);
  const DumoRig rig(stand, sorting::kChef);
  AddHatchPiece<SpriteRenderer>(view, "chef/hatch_sill");
  // His head is left free, so that his hat can rise over the arch.
  for (const Node& part : {rig.feet, rig.body, rig.left, rig.right, rig.upperArm, rig.lowerArm, rig.hand}) {
    part->Get<Drawable>()->maskInteraction = MaskInteraction::InsideMask;
  }

  const auto arm = manager->dumoZestroAnimationHandler = view->Add<DumoZestroAnimationHandler>();
  arm->hand = rig.hand->Get<Drawable>();
  arm->upperArm = rig.upperArm->Get<Drawable>();
  arm->lowerArm = rig.lowerArm->Get<Drawable>();
  // The mask events must be added before the clip is moved into the view below. They belong to the
  // hatch alone, since a popup's chef has no mask to reach out of.
  AnimationClip zestro = dumo::Zestro(rig);
  zestro.Event(dumo::kZestroReach, Bind(arm, &DumoZestroAnimationHandler::SetMaskInside))
      .Event(dumo::kZestroReturn, Bind(arm, &DumoZestroAnimationHandler::DisableArmMask));

  const auto profile = manager->profileDumoController = AddView(view, rig, dumo::Idle(rig), std::move(zestro));
  profile->backgroundSpriteMask = mask;
  profile->isActive = true;
  // Needs its own Idle, because it renames the clip it is given for each further spell.
  AddPastimes(profile->animator, dumo::Idle(rig));
  return AddChatter(rig);
}

// Springs out of its tail, and shrinks back into it.
Ref<Animator> AddOpening(const Node& bubble) {
  // Opening doubles as the open state, since its last key holds the bubble at full size. Closing
  // needs no way back to Closed: it ends at scale 0, which looks the same, and the transition from
  // any state can open the bubble again from there.
  const auto animator = bubble->Add<Animator>();
  animator->AddState(AnimationClip("Closed").Animate(bubble, Channel::Scale, {{0, 0}}));
  animator->AddState(
      AnimationClip("Opening", 0.3f).Animate(bubble, Channel::Scale, {{0, 0.3f}, {0.17f, 1.05f}, {0.3f, 1}}));
  animator->AddState(
      AnimationClip("Closing", 0.25f).Animate(bubble, Channel::Scale, {{0, 1}, {0.07f, 1.03f}, {0.25f, 0}}));
  animator->AddTransition(Animator::kAnyState, "Opening", {DialogPanel::OpenAnimationKey});
  animator->AddTransition("Opening", "Closing", {DialogPanel::OpenAnimationKey, 0});
  return animator;
}

void BuildBubble(const Node& root, const Ref<Animator>& chatter) {
  const Node canvas = kit::ClosedCanvas(root, "DialogBox", sorting::kChef + 1);
  // The bubble's origin is above the sill's middle and not at the sheet's own centre, so scaling
  // it makes the sheet grow from the tail's side. The sheet is then moved 100 right and 95 down to
  // put its top edge in place.
  const Node bubble = canvas->AddChild("Bubble", {kSill.x, kBubbleTop.y});
  const Node sheet = bubble->AddChild("Sheet", {kBubbleTop.x - kSill.x, -kBubbleSize.y / 2});
  kit::Picture(sheet, "chef/bubble", {}, kBubbleSize);
  const Node tail =
      kit::Icon(sheet, "chef/bubble_tail", {kSill.x - kBubbleTop.x + 70, kBubbleSize.y / 2 + 11})->Object();
  // Half a turn together with a mirrored x comes to a vertical flip, so the tail points up at the
  // chef without swapping its left and right.
  tail->localAngles.z = 180;
  tail->localScale.x = -1;

  const auto panel = canvas->Add<DialogPanel>();
  panel->listDialogData = DialogData::LoadAll();
  panel->audioSource = canvas->Add<AudioSource>(AudioManager::kMixerGroup);
  panel->dialogText = kit::Label(sheet, kit::kHeading.Sized(42).Wrapping(), {}, kBubbleSize - Vec2(56, 32));
  panel->animator = AddOpening(bubble);

  // A nudge tells the player that the words have changed.
  const auto nudge = sheet->Add<Animator>();
  // Scales the sheet and not the bubble, whose scale belongs to the opening animator.
  nudge->AddState(
      AnimationClip("Talk", 0.25f).Animate(sheet, Channel::Scale, {{0, 0.92f}, {0.12f, 1.04f}, {0.25f, 1}}));
  // Both animators call their state Talk, so one binding does for the two of them.
  for (const auto& animator : {nudge, chatter}) panel->onLine.Add(Bind(animator, &Animator::Play, "Talk", 0.0f));
}

}  // namespace

void BuildChef(Node root) {
  const Node chef = root->AddChild("Chef");
  chef->Add<DialogHandler>();
  // The argument is evaluated first, so the manager exists and the hatch is complete before the
  // bubble is built.
  BuildBubble(chef, BuildProfile(chef, chef->Add<DumoManager>()));
  BuildPopupDumo(kit::Overlay<DumoPanel>(chef, "DumoPanel").body, {0, -260});
}

// Has neither masks nor pastimes. Whichever idle is chosen, its state is called Idle, so code that
// plays the chef need not know his mood.
Ref<DumoController> BuildPopupDumo(const Node& parent, Vec2 position, float scale, bool isGloomy) {
  const Node view = parent->AddChild("Dumo", position);
  view->localScale = Vec3(scale);
  const DumoRig rig(view, 0);
  return AddView(view, rig, isGloomy ? dumo::Sulk(rig) : dumo::Idle(rig), dumo::Zestro(rig));
}
