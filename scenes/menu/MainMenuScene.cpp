/*
 * Puts the main menu together from the builders of the other menu, shop and player files. The
 * canvas, its pages and the header come first, because later steps need them: the pages are filled
 * by type, and the header's coin is handed to the quest bar and the coin flight. The popups hang
 * on the root, not on a page, so paging does not move them.
 */
#include "engine/core/EnumNames.h"
#include "engine/ui/PagedView.h"
#include "game/foundation/panels/PanelManager.h"
#include "scenes/AllScenes.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/play/PlayScreens.h"
#include "scenes/player/PlayerScreens.h"
#include "scenes/shop/ShopScreens.h"

namespace {

// The buttons along the map's sides stand in two columns, clear of the level buttons.
constexpr float kSideX = 436;
// The rows are 210 apart and a side button is 176 high, which leaves 34 between two buttons.
constexpr float kFirstSideY = 695, kSecondSideY = 485;

void BuildPopupButton(const Node& parent, Sprite icon, Vec2 position, PanelPopupType popup) {
  // The popup type is captured by value, as the click comes long after this call. The manager is
  // also looked up only at the click.
  const auto open = Bind(parent, [popup] { PanelManager::Instance->OpenPopup(popup); });
  BuildSideButton(parent, icon, position, open).node->name = "Button " + EnumName(popup);
}

void BuildMapControls(const Node& controls, const Node& headerCoin) {
  BuildQuestBar(controls, {0, 885}, headerCoin);
  BuildEventButton(controls, {-kSideX, kFirstSideY});
  BuildPopupButton(controls, "ui/icon_wheel", {kSideX, kFirstSideY}, PanelPopupType::LuckySpin);
  BuildPopupButton(controls, "map/minimap/icon", {kSideX, kSecondSideY}, PanelPopupType::Minimap);
}

}  // namespace

// Five pages side by side between a header and a page bar, with the map in the middle, and the popups over them.
void BuildMainMenuScene(Node root) {
  root->Add<PanelManager>();
  const Node canvas = AddCanvas(root, "Menu", sorting::kMenu);
  const auto pages = BuildPages(canvas);
  // The enum doubles as the page's place: its index picks the child of the pages' content, so the
  // order of MainMenuButtonType and that of the built pages must match.
  const auto page = [&](MainMenuButtonType type) { return Node(pages->content->Child(Index(type))); };
  BuildPageBar(canvas, pages);
  const Node headerCoin = BuildMenuHeader(root);

  BuildSettingsPage(PaperPage(page(MainMenuButtonType::Settings)));
  BuildStorePage(PaperPage(page(MainMenuButtonType::Shop)));
  // BuildMapPage returns the layer that does not scroll with the map, and the side buttons and
  // quest bar go onto that.
  BuildMapControls(BuildMapPage(page(MainMenuButtonType::Map), pages), headerCoin);
  BuildTrophiesPage(PaperPage(page(MainMenuButtonType::Achievements)));
  BuildProfilePage(PaperPage(page(MainMenuButtonType::Profile)));
  BuildCoinFlight(headerCoin);

  BuildEventMap(root);
  BuildMinimap(root);
  BuildLuckySpin(root);
  BuildComingSoonPopup(root);
  BuildLevelStartPopup(root);
  BuildHeartPopup(root);
  BuildShopPopups(root);
  BuildOfferPopup(root);
  BuildEventFinishPanel(root);
  BuildTrophyPopup(root);
  BuildMenuDeveloperPanel(root);
}
