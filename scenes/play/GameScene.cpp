/*
 * Puts the level's scene together under one root: managers, then the playfield and its canvases,
 * then the popups. The order matters where a builder looks up what an earlier one made, as
 * BuildCelebration does with the GameManager from BuildHud.
 */
#include "game/board/focus/FocusManager.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/foundation/shell/TestManager.h"
#include "scenes/AllScenes.h"
#include "scenes/board/BoardScene.h"
#include "scenes/chef/ChefScene.h"
#include "scenes/play/PlayScreens.h"
#include "scenes/player/PlayerScreens.h"
#include "scenes/shell/ShellScreens.h"
#include "scenes/shop/ShopScreens.h"

void BuildGameScene(Node root) {
  root->Add<PanelManager>();
  root->Add<TestManager>();

  BuildBackdrop(root);
  BuildHud(root);
  BuildBoard(root);
  // Found by searching the root, so the builders above must have run. It then gets the canvases of
  // the goals and the orders.
  const auto focus = root->GetInChildren<FocusManager>();
  focus->targetCanvas = BuildGoals(root);
  focus->orderCanvas = BuildOrderColumn(root);
  BuildChef(root);
  BuildTutorial(root);
  BuildCelebration(root);

  BuildSettingsPopup(root);
  BuildExtraOrderPopup(root);
  BuildWinPopup(root);
  BuildLosePopups(root);
  BuildTipBoxPopups(root);
  BuildShopPopups(root);
  BuildHeaderInGame(root);
  BuildLevelDeveloperPanel(root);
}
