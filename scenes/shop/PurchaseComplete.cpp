/*
 * Builds the overlay that thanks the player for a purchase, with rays, a ribbon, a name and a
 * button to continue. The goods themselves are not built here: the panel receives a table of
 * figures, each a picture name with a function that builds the figure, and a row to show them in.
 * Each figure brings its own confetti and its own animation.
 */
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "game/meta/store/StorePurchaseCompletePanel.h"
#include "scenes/shop/ShopPieces.h"

namespace shop {
namespace {

// One burst of 70 pieces goes off whenever the object is enabled. The directions from 20 to 160
// fan out around straight up, and the gravity then pulls the pieces back down.
void AddConfetti(const Node& parent) {
  parent->AddChild("Confetti")
      ->Add<ParticleSystem>(
          "fx/confetti",
          ParticleSystem::Settings{.burst = 70,
                                   .playOnEnable = true,
                                   .life = {1.4f, 2.4f},
                                   .direction = {20, 160},
                                   .speed = {600, 1700},
                                   .size = {26, 46},
                                   .spin = {-400, 400},
                                   .gravity = {0, -1300},
                                   .drag = 0.7f,
                                   .tints = {kit::kSaffron, kit::kTomato, kit::kTurquoise, kit::kLeaf, kit::kCream}});
}

// The goods jump out of a shower of confetti, and then float.
AssetReference Figure(const std::string& picture, float size = 520) {
  // The picture and the size are captured by value, because the function outlives this call and
  // its arguments.
  return {picture, [picture, size](const Node& figure) {
            figure->SetSize(Vec2(size));
            // Added before the goods, so that the pieces fly out from behind them.
            AddConfetti(figure);
            const Node goods = kit::Icon(figure, picture, {}, size)->Object();
            // The animator sits on the figure but moves only the goods, so the confetti is neither
            // scaled nor turned with them.
            const auto animator = figure->Add<Animator>();
            animator->AddState(AnimationClip("Appear", 0.6f)
                                   .Animate(goods, Channel::Scale, {{0, 0.2f}, {0.3f, 1.2f}, {0.45f, 0.95f}, {0.6f, 1}})
                                   .Animate(goods, Channel::Angle, {{0, -20}, {0.3f, 8}, {0.6f, 0}}));
            // The offset starts and ends at 0, so the loop has no jump. Appear ends at scale 1 and
            // angle 0, which Float leaves alone, so the change between them is smooth too.
            animator->AddState(
                AnimationClip("Float", 2).Animate(goods, Channel::OffsetY, {{0, 0}, {1, 22}, {2, 0}}).Looping());
            animator->AddTransition("Appear", "Float", {.atEnd = true});
          }};
}

StorePackObjectsData Figures() {
  // Helpers use the board's sprites and are shown smaller than the default 520 of the shop's
  // pictures.
  constexpr float kHelperSize = 380;
  return {.storePackAssetList = {Figure("shop/pack_dumo"), Figure("shop/pack_appetizing"), Figure("shop/pack_super"),
                                 Figure("shop/pack_satiating")},
          .removeAllAds = Figure("shop/no_ads_all"),
          .removeLiteAds = Figure("shop/no_ads_lite"),
          .coinSmall = Figure("shop/coins_2"),
          .coinBig = Figure("shop/coins_5"),
          .powerUpMouth = Figure("board/mouth", kHelperSize),
          .powerUpPan = Figure("board/pan", kHelperSize),
          .powerUpHat = Figure("board/hat", kHelperSize),
          .tipBox = {Figure("shop/tip_box_small"), Figure("shop/tip_box_medium"), Figure("shop/tip_box_large")},
          .bombPurchase = Figure("board/bomb", kHelperSize),
          .jokerPurchase = Figure("board/food_joker", kHelperSize)};
}

}  // namespace

void BuildPurchaseComplete(const Node& root) {
  // Over a trophy that the purchase has earned, so that the goods are seen first.
  const auto [body, panel] = kit::Overlay<StorePurchaseCompletePanel>(root, "PurchaseComplete", sorting::kReward + 5);
  // The backdrop is found by its name among the objects that the overlay made, so the name here
  // must match the one used there.
  panel->Object()->Find("Backdrop")->Get<Image>()->color = kit::kNight;
  kit::Rays(body, {0, 130}, 1100);
  kit::Ribbon(body, "Purchase_Thanks", {0, 660}, 820);
  // Two purchases that arrive together stand side by side.
  panel->purchaseShowParent = kit::Row(body, {0, 130}, 0);
  // Left blank for the panel, which also gets the parent row and the figures.
  panel->purchasedNameText = kit::Label(body, kit::kTitle.Sized(88), {0, -330}, {940, 130});
  panel->storePackObjectsData = Figures();
  kit::TextButton(body, "Purchase_Continue", {0, -620}, Bind(panel, &StorePurchaseCompletePanel::OnClick_Continue));
}

}  // namespace shop
