/*
 * Builds the bar of hearts and coins at the top of the menu, and the coins that fly into it.
 * BuildMenuHeader returns the icon of the coin counter, and BuildCoinFlight takes that icon as the
 * target, so the header must be built first. The header has a canvas of its own above the pages
 * and the event map, which is why its link to the store has to close that map.
 */
#include "game/foundation/effects/Popping.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/foundation/shell/MenuButtonManager.h"
#include "game/foundation/util/AssetPoolManager.h"
#include "game/meta/map/CoinSendEffectController.h"
#include "game/meta/map/CoinSendEffectDisplay.h"
#include "game/meta/tipbox/HeaderCoinManager.h"
#include "game/playerdata/goods/TextUpdater.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/Sparkles.h"
#include "scenes/player/PlayerScreens.h"

namespace {

// Over the event map, whose levels cost hearts and pay coins too, and under every popup.
constexpr int kOrder = sorting::kPage + 10;
constexpr float kBottom = 985;
constexpr float kRowY = 1080;

void GoToStore() {
  const auto eventMap = PanelManager::Instance->ReachPopupPanel(PanelPopupType::ValentinesDayMap);
  // The pages lie under the event map, so the shop would stay hidden if the map were left open.
  if (eventMap->IsOpen()) eventMap->Close();
  MenuButtonManager::Instance->ChangePage(static_cast<int>(MainMenuButtonType::Shop));
}

void BuildFlyingCoin(Node coin) {
  constexpr float kTurnSeconds = 0.12f;  // a coin plays it at half speed or less
  // The turn narrows the face, a child, and leaves the coin's own scale alone.
  const Node face = kit::Icon(coin, "ui/coin", {}, 104)->Object();
  const auto animator = coin->Add<Animator>();
  // The animator reads its speed from the parameter that the controller names. At half speed a
  // turn takes 0.24 s.
  animator->speedParameter = CoinSendEffectController::kSpeedParameter;
  animator->AddState(AnimationClip("Turn", kTurnSeconds)
                         .Animate(face, Channel::ScaleX, {{0, 1}, {kTurnSeconds / 2, 0.35f}, {kTurnSeconds, 1}})
                         .Looping());
  coin->Add<CoinSendEffectController>()->animator = animator;
}

}  // namespace

Node BuildMenuHeader(const Node& root) {
  const Node header = AddCanvas(root, "Header", kOrder);
  // It reaches far up, for a window taller than the design.
  const Vec2 size(kBleedSize.x, kBleedSize.y / 2);
  // The lower edge is 30 above kBottom, hidden behind the plank, which spans 985 to 1195. Catching
  // touches keeps them from the pages beneath.
  kit::Picture(header, Sprite::White(), {0, kBottom + 30 + size.y / 2}, size, kit::kBrown)->catchesTouches = true;
  kit::Plank(header, {0, kBottom + 105}, {size.x, 210});
  BuildHeartWidget(header, {-260, kRowY});

  const Node counter = BuildCoinCounter(header, {260, kRowY}, Bind(header, GoToStore));
  // Relies on BuildCoinCounter having a child named "Icon".
  const Node coin = counter->Find("Icon");
  const auto manager = counter->Add<HeaderCoinManager>();
  // The amount's label is found through the TextUpdater that sits on the same object.
  manager->coinText = counter->GetInChildren<TextUpdater>()->Object()->Get<Label>();
  manager->popping = coin->Add<Popping>();
  manager->coinParticle = StarBurst(coin, 6, 320);
  return coin;
}

Ref<CoinSendEffectDisplay> BuildCoinFlight(const Node& headerCoin, const Node& init) {
  const std::string name = init ? "QuestCoins" : "TipCoins";
  // Added to the header's canvas, after its other children, so the coins fly over the header and
  // the pages.
  const Node node = headerCoin->GetInParents<Canvas>()->Object()->AddChild(name);
  const auto display = node->Add<CoinSendEffectDisplay>();
  display->init = init;
  display->targetTransform = headerCoin;
  display->myCoinAsset = {name, BuildFlyingCoin};
  display->coinPoolManager = node->AddChild("Pool")->Add<AssetPoolManager>();
  // The pool is given the asset here, so myCoinAsset must be filled in first. Pool and display
  // then refer to each other, and the pool starts out disabled.
  display->coinPoolManager->assetReferenceToInstantiate = display->myCoinAsset;
  display->coinPoolManager->coinSendEffectDisplay = display;
  display->coinPoolManager->SetEnabled(false);
  return display;
}
