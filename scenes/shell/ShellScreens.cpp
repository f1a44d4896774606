/*
 * Builds three canvases that stand over a scene: the announcement of the goals, the coin header
 * and the screen shown while a purchase is waiting. The announcement is the most involved: its
 * panel gets an animator with a show and a hide clip, the layout of the goal row and the timings,
 * while the caller fills the row that is returned.
 */
#include "scenes/shell/ShellScreens.h"

#include "engine/animation/Animator.h"
#include "game/foundation/effects/RefreshContentSizeFilter.h"
#include "game/foundation/shell/AnnouncePanel.h"
#include "game/foundation/shell/CanvasPurchaseBlocker.h"
#include "game/foundation/shell/HeaderInGamePanel.h"
#include "game/foundation/tween/TransitionFunctions.h"
#include "scenes/kit/Kit.h"
#include "scenes/player/PlayerScreens.h"

namespace {

constexpr float kAnnounceHideSeconds = 0.25f;

// The sign drops in from above and is pulled back up.
Ref<Animator> AnnounceAnimator(const Node& canvas, const Node& sign) {
  constexpr float kAway = 1500;
  const auto animator = canvas->Add<Animator>();
  // The canvas fades in within 0.2 seconds while the sign falls from 1500, dips to -40, springs up
  // to 12 and comes to rest at 0.
  animator->AddState(AnimationClip(AnnouncePanel::kShowState, 0.6f)
                         .Animate(canvas, Channel::Alpha, {{0, 0}, {0.2f, 1}})
                         .Animate(sign, Channel::OffsetY, {{0, kAway}, {0.35f, -40}, {0.5f, 12}, {0.6f, 0}}));
  // The sign rises only 1500 / 5 = 300. It need not leave the screen, as the fade reaches 0 at the
  // same moment.
  animator->AddState(AnimationClip(AnnouncePanel::kHideState, kAnnounceHideSeconds)
                         .Animate(canvas, Channel::Alpha, {{0, 1}, {kAnnounceHideSeconds, 0}})
                         .Animate(sign, Channel::OffsetY, {{0, 0}, {kAnnounceHideSeconds, kAway / 5}}));
  // Starts disabled, so neither clip plays until the animator is enabled.
  animator->SetEnabled(false);
  return animator;
}

}  // namespace

Node BuildAnnouncePanel(const Node& root) {
  const Node canvas = kit::ClosedCanvas(root, "Announce", sorting::kPopup);
  // Matches the first key of the show clip, so the sign is not seen before its entrance.
  canvas->Add<CanvasGroup>()->alpha = 0;
  kit::Dim(canvas, 0.55f);
  const Node sign = canvas->AddChild("Sign", {0, -60}, {1040, 500});
  kit::Rays(sign, {}, 1500);
  kit::Frame(sign->AddChild("Board", {}, sign->Size()), "Announce_Title");
  kit::Skewer(sign, {34, 0}, 740);  // runs through the goals' pictures
  const Node row = sign->AddChild("Goals", {34, -28}, {820, 220});

  const auto panel = canvas->Add<AnnouncePanel>();
  panel->myAnimator = AnnounceAnimator(canvas, sign);
  panel->transitionFunctions = canvas->Add<TransitionFunctions>();
  panel->layoutGroup = row->Add<HorizontalLayoutGroup>();
  // Four counters of 190 with three gaps of 16 take 808, which fits the row's 820.
  panel->layoutGroup->spacing = 16;
  panel->refreshContent = row->Add<RefreshContentSizeFilter>();
  panel->animationTime = 0.4f;
  panel->moveAnimationCurve = Curve::EaseInOut();
  panel->openTime = 1.4f;
  panel->waitTime = 0.75f;  // outlasts the fourth flight
  // The same constant sets the length of the hide clip, so the two stay equal when it is changed.
  panel->closeTime = kAnnounceHideSeconds;
  return row;
}

void BuildHeaderInGame(const Node& root) {
  const Node canvas = kit::ClosedCanvas(root, "HeaderInGame", sorting::kHeader);
  const auto panel = canvas->Add<HeaderInGamePanel>();
  kit::Plank(canvas, {0, 1074}, {1070, 190});  // hides the level, the score bar and the gear
  BuildCoinCounter(canvas, {0, 1080}, Bind(panel, &HeaderInGamePanel::OnClick_Buy));
}

void BuildPurchaseBlocker(const Node& root) {
  const Node body = kit::Overlay<CanvasPurchaseBlocker>(root, "PurchaseBlocker", sorting::kPurchaseBlocker).body;
  kit::Rays(body, {0, 90}, 560);
  kit::Pulse(kit::Icon(body, "shop/coins_4", {0, 90})->Object());
  kit::Text(body, "Purchase_Waiting", kit::kTitle, {0, -190});
}
