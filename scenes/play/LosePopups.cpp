/*
 * Builds the lose popup, the question asked before leaving a level and the popup for having left
 * it, and fills in the fields that their panels work with. Two helpers make the hearts, which
 * start inactive, so nothing of them shows until one is switched on. The lose popup also hands its
 * chef to DumoManager and its goal counters to LevelTargetManager, so both must already be
 * somewhere under the root.
 */
#include "engine/animation/Animator.h"
#include "game/level/chef/DumoController.h"
#include "game/level/chef/DumoManager.h"
#include "game/level/popups/LeaveLevelConfirmationPopupPanel.h"
#include "game/level/popups/LeaveLevelPopupPanel.h"
#include "game/level/popups/LevelEndLosePanel.h"
#include "game/level/targets/LevelTargetManager.h"
#include "scenes/chef/ChefScene.h"
#include "scenes/play/PlayPieces.h"
#include "scenes/play/PlayScreens.h"
#include "scenes/shop/ShopScreens.h"

namespace {

// Hidden at first. When it is shown, a whole heart shudders and breaks.
Node AddBrokenHeart(const Node& body, Vec2 position, float size) {
  // The clip lasts one second. The whole heart rocks by 9 either way from 0.25 and is upright
  // again at 0.6, exactly when the broken picture replaces it. The swell to 1.25 at 0.65 then
  // stresses the break.
  const Node heart = kit::Icon(body, "ui/heart_broken", position, size)->Object();
  heart->Add<Animator>()->AddState(
      AnimationClip("Break", 1)
          .Swap(heart, {{0, "ui/heart"}, {0.6f, "ui/heart_broken"}})
          .Animate(heart, Channel::Angle, {{0.25f, 0}, {0.33f, 9}, {0.42f, -9}, {0.51f, 9}, {0.6f, 0}})
          .Animate(heart, Channel::Scale, {{0.5f, 1}, {0.65f, 1.25f}, {1, 1}}));
  // The animator itself stays enabled, unlike one from play::AddEntrance, so activating the object
  // is all that the clip needs.
  heart->SetActive(false);
  return heart;
}

// Hidden at first. It stands in the broken heart's place when leaving took none.
Node AddKeptHeart(const Node& body, Vec2 position) {
  const Node kept = body->AddChild("Heart kept", position);
  kit::Icon(kept, "ui/heart", {0, 40}, 190);
  kit::Text(kept, "Leave_Free", kit::kHeading.Sized(46), {0, -105});
  kept->SetActive(false);
  return kept;
}

void AddRetryButton(const Node& body, float y, Callback<> onClick) {
  kit::TextButton(body, "Level_TryAgain", {0, y}, std::move(onClick), {.size = {600, 170}, .icon = "ui/icon_retry"});
}

void BuildLosePopup(const Node& root) {
  const auto [body, panel] = play::LevelPopup<LevelEndLosePanel>(root, {.height = 1380, .closable = false});
  // The popup is built with closable off, and this button takes the place of a standard one so
  // that closing runs the panel's own OnClick_Close.
  kit::CloseButton(body, Bind(panel, &LevelEndLosePanel::OnClick_Close));
  kit::Text(body, "Lose_Heading", kit::kHeading, {0, 505});
  const auto chef = BuildPopupDumo(body, {-160, -40}, 0.92f, true);
  root->GetInChildren<DumoManager>()->levelEndLoseDumoController = chef;
  panel->panelDumoObject = chef->parentObject;
  panel->panelDumoObject->SetActive(false);
  panel->brokenHeartObject = AddBrokenHeart(body, {205, 190}, 270);

  const Node goals = kit::Row(kit::Inset(body, {0, -220}, {740, 270}), {}, 24);
  root->GetInChildren<LevelTargetManager>()->levelEndLoseTargetControllerList = play::AddGoalCounters(goals, 150);
  AddRetryButton(body, -495, Bind(panel, &LevelEndLosePanel::OnClick_TryAgain));
}

void BuildLeaveConfirmation(const Node& root) {
  using Panel = LeaveLevelConfirmationPopupPanel;
  // The higher sorting order lets this question lie over a popup that is already open.
  const auto [body, panel] =
      kit::Popup<Panel>(root, "Leave_Title", {.height = 1120, .order = sorting::kPopupOverPopup});
  const Node column = kit::Column(body, {0, 170}, 6);
  kit::Icon(column, "chef/full_sad", {}, 350);
  kit::Text(column, "Leave_Question", kit::kBody, {}, {720, 70});
  // The icon and the cost share this row, so switching the one node shows or hides the whole
  // warning.
  panel->heartWarning = kit::Row(column, {}, 14);
  kit::Icon(panel->heartWarning, "ui/heart_broken", {}, 84);
  kit::Text(panel->heartWarning, "Leave_Cost", kit::kHeading.Sized(46).Colored(kit::kTomato));
  kit::TextButton(body, "Leave_Stay", {0, -200}, Bind(panel, &Panel::Close), {.size = {600, 160}});
  kit::TextButton(body, "Leave_Confirm", {0, -385}, Bind(panel, &Panel::OnClick_Leave),
                  {.tone = kit::Tone::Red, .size = {600, 150}});
}

void BuildLeavePopup(const Node& root) {
  const auto [body, panel] = play::LevelPopup<LeaveLevelPopupPanel>(root, {.height = 1260, .closable = false});
  kit::CloseButton(body, Bind(panel, &LeaveLevelPopupPanel::OnClick_Close));
  kit::Text(body, "Leave_Heading", kit::kHeading, {0, 445});
  panel->brokenHeart = AddBrokenHeart(body, {0, 255}, 280);
  panel->brokenHeartAnimator = panel->brokenHeart->Get<Animator>();
  // Both hearts stand at {0, 255} and would overlap if they were active together.
  panel->keptHeart = AddKeptHeart(body, {0, 255});
  BuildSupportPicker(body, {0, -110});
  AddRetryButton(body, -450, Bind(panel, &LeaveLevelPopupPanel::OnClick_PlayAgain));
}

}  // namespace

void BuildLosePopups(const Node& root) {
  BuildLosePopup(root);
  BuildLeaveConfirmation(root);
  BuildLeavePopup(root);
}
