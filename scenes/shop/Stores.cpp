// The main menu's store page, and the smaller store that slides over any screen.

#include "engine/animation/Animator.h"
#include "game/meta/store/InGameStorePanel.h"
#include "game/meta/store/StoreTipBoxManager.h"
#include "scenes/shop/ShopPieces.h"
#include "scenes/shop/ShopScreens.h"

namespace {

// The awning that the shelves stand under. It scrolls away with them.
void AddStoreFront(const Node& list) {
  // The front gets a fixed height of 290, so its top edge is 145 above its centre, which the
  // awning's position relies on.
  const Node front = list->AddChild("Front", {}, {kDesignSize.x, 290});
  const Sprite stripes = "brand/awning";
  // The centre goes half a sprite below the front's top edge, so stripes of any height hang from
  // that edge. A sprite 100 tall would be centred at 95 and reach from 45 to 145.
  kit::Picture(front, stripes, {0, 145 - stripes->size.y / 2}, {kBleedSize.x, stripes->size.y})->mode =
      Image::Mode::Tiled;
  kit::Ribbon(front, "Store_Title", {0, -60});
}

// Closing starts from the values where Opening ends, alpha 1 and offset 0, so a change to the last
// keys of one needs the same in the first keys of the other, or the sheet jumps.
Ref<Animator> SlideAnimator(const Node& canvas, const Node& dim, const Node& sheet) {
  // The in-game store's sheet is 2020 tall and centred at -110, so its top is at 900. This offset
  // takes that top down to -1500.
  constexpr float kAway = -2400;
  const auto animator = canvas->Add<Animator>();
  animator->AddState(AnimationClip("Idle"));
  animator->AddState(AnimationClip("Opening", 0.4f)
                         .Animate(dim, Channel::Alpha, {{0, 0}, {0.2f, 1}})
                         .Animate(sheet, Channel::OffsetY, {{0, kAway, 0, 16000}, {0.28f, 30}, {0.4f, 0}}));
  animator->AddState(AnimationClip("Closing", 0.25f)
                         .Animate(dim, Channel::Alpha, {{0, 1}, {0.25f, 0}})
                         .Animate(sheet, Channel::OffsetY, {{0, 0}, {0.25f, kAway, -20000}}));
  return animator;
}

}  // namespace

// The list lays its children out in the order they are added, so the order of these calls is the
// order of the shelves on the page.
void BuildStorePage(const Node& page) {
  using namespace shop;
  const Node list = kit::ScrollList(page, {0, 20}, {kBleedSize.x, 2000}).content;
  // This replaces the whole padding, so the sides that are not named go back to their defaults.
  list->Get<LayoutGroup>()->padding = {.bottom = 110};
  AddStoreFront(list);
  AddPackShelf(list);
  AddShelfSign(list, "Store_Coins");
  AddCoinShelf(list);
  AddShelfSign(list, "Store_Helpers");
  AddHelperShelf(list);
  AddShelfSign(list, "Store_TipBoxes");
  page->Add<StoreTipBoxManager>()->tipBoxUpgradeControllerList = AddTipBoxShelf(list, kShelfWidth, true);
  AddShelfSign(list, "Store_NoAds");
  AddAdRemovalShelf(list);

  // The button gets an empty callback, as the purchase component added to the same object carries
  // the Restore type.
  const Node restore = kit::TextButton(list, "Store_Restore", {}, {}, {kit::Tone::Wood, {760, 140}, "ui/icon_restore"});
  restore->Add<VaskIAPButton>()->buttonType = VaskIAPButton::ButtonType::Restore;
}

// It stays below the coin header, and leads with coins: the player came for those.
void shop::BuildInGameStore(const Node& root) {
  const Node canvas = kit::ClosedCanvas(root, "InGameStore", sorting::kStore);
  const auto panel = canvas->Add<InGameStorePanel>();
  const Node dim = kit::Dim(canvas)->Object();
  dim->Add<CanvasGroup>();
  const Node sheet = canvas->AddChild("Body", {0, -110}, {1060, 2020});
  kit::Frame(sheet, "Store_Title");

  const auto [list, view] = kit::ScrollList(sheet, {0, -20}, {1046, 1930});
  // Scaled to 0.94, the view of 1046 by 1930 takes up about 983 by 1814, which leaves a margin
  // inside the sheet of 1060 by 2020.
  view->Object()->localScale = {0.94f, 0.94f, 1};
  AddCoinShelf(list);
  AddShelfSign(list, "Store_Packs");
  AddPackShelf(list);
  kit::CloseButton(sheet, Bind(panel, &InGameStorePanel::CloseWithAnim), {62, 30});

  // The panel was added before its parts, since the close button binds to it, so its references
  // can only be filled in here.
  panel->scrollRect = view;
  panel->animator = SlideAnimator(canvas, dim, sheet);
}
