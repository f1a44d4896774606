/*
 * Builds the win popup: stars, chef, score, an area for friends, and the buttons that lead on. The
 * parts that change at run time are stored in LevelEndWinPanel, and the chef's controller goes to
 * DumoManager, which must already be under the root. The stars are stored with sleeping animators,
 * so they can be started one by one.
 */
#include "game/level/chef/DumoController.h"
#include "game/level/chef/DumoManager.h"
#include "game/level/popups/LevelEndStarController.h"
#include "game/level/popups/LevelEndWinPanel.h"
#include "scenes/chef/ChefScene.h"
#include "scenes/play/PlayPieces.h"
#include "scenes/play/PlayScreens.h"
#include "scenes/shop/ShopScreens.h"

namespace {

// Stacks three full-size views on one area: the friends board, a loading notice and a login offer.
// None is switched off here, so the panel has to choose which one shows, through the nodes stored
// in it.
void AddSocialArea(const Node& area, const Ref<LevelEndWinPanel>& panel) {
  panel->friendsObject = BuildFriendsBoard(area, {}, area->Size());

  panel->loadingObject = kit::Inset(area, {}, area->Size());
  kit::Pulse(kit::Icon(panel->loadingObject, "ui/icon_friends", {0, 45}, 150)->Object(), 0.12f, 0.8f);
  kit::Text(panel->loadingObject, "Win_LoadingFriends", kit::kBody, {0, -80});

  const Node login = panel->facebookLogin = kit::Inset(area, {}, area->Size());
  kit::Text(login, "Win_LoginInfo", kit::kBody.Sized(42), {0, 90}, {680, 70});
  const Node button =
      kit::TextButton(login, "Win_Login", {0, -45}, Bind(panel, &LevelEndWinPanel::OnClick_FacebookLogin),
                      {.tone = kit::Tone::Wood, .size = {480, 150}, .icon = "ui/icon_friends"});
  const kit::Parts reward = kit::Reward(button, "ui/coin", {245, 30}, 120);
  // The same reward fills both fields, one with its object to show or hide, the other with its
  // text.
  panel->rewardObject = reward;
  panel->facebookRewardText = reward;
}

}  // namespace

void BuildWinPopup(const Node& root) {
  const auto [body, panel] =
      play::LevelPopup<LevelEndWinPanel>(root, {.height = 1700, .width = 960, .closable = false});
  kit::Rays(body, {0, 560}, 620);
  // The controllers are stored in the order in which kit::Stars returns the images, so an index in
  // the list means the same star.
  for (const auto& image : kit::Stars(body, {0, 560}, 200)) {
    const auto star = image->Object()->Add<LevelEndStarController>();
    star->starImage = image;
    star->animator = play::AddEntrance(image->Object(), "Appear", 0.4f, 1.5f);
    panel->starControllerList.push_back(star);
  }

  const auto chef = BuildPopupDumo(body, {-210, -140}, 0.88f);
  root->GetInChildren<DumoManager>()->levelEndWinDumoController = chef;
  panel->panelDumoObject = chef->parentObject;
  const Node score = kit::Inset(body, {220, 100}, {360, 250});
  kit::Text(score, "Win_Score", kit::kHeading, {0, 65});
  panel->scoreText = kit::Label(score, kit::kHuge.Colored(kit::kSaffron), {0, -35});

  // The size given here, 800 by 360, is the one that all three views copy from the area.
  AddSocialArea(body->AddChild("Friends", {0, -345}, {800, 360}), panel);
  kit::TextButton(body, "Win_Next", {0, -640}, Bind(panel, &LevelEndWinPanel::OnClick_Next), {.size = {460, 170}});
  panel->leaderboardButtonImage =
      kit::RoundButton(body, "ui/icon_leaderboard", {-325, -635}, Bind(panel, &LevelEndWinPanel::OnClick_Leaderboard))
          .face;
}
