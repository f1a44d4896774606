/*
 * Builds the minimap and the popup for levels that are still to come. The minimap fades and
 * unrolls through two clips, Opening and Closing, made by one function so that they mirror each
 * other. Its lands come from the "minimap" list of the map's own table, and each reports its index
 * to the panel when clicked.
 */
#include "engine/animation/Animator.h"
#include "game/meta/map/LevelComingSoonPopupPanel.h"
#include "game/meta/map/MinimapPopupPanel.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MapPicture.h"
#include "scenes/menu/MenuScreens.h"

namespace {

// In the order of the table's "minimap" entries. With a fourth entry there, at() would throw.
constexpr std::array kLandNames{"Minimap_Home", "Minimap_Second", "Minimap_Unknown"};

// The paper unrolls first, and then what is drawn on it appears. Closing is the same, backwards.
AnimationClip Rolling(std::string name, const Node& dim, const Node& paper, const Node& chart, bool opens) {
  constexpr float kSeconds = 0.4f;
  // Closing mirrors the times within the 0.4 s. The chart appears from 0.25 to 0.4 s when opening,
  // so it vanishes from 0 to 0.15 s when closing, before the paper has rolled up at 0.4 s.
  const auto between = [opens](float start, float end, float closed) {
    return opens ? Curve{{start, closed}, {end, 1}} : Curve{{kSeconds - end, 1}, {kSeconds - start, closed}};
  };
  return AnimationClip(std::move(name), kSeconds)
      .Animate(dim, Channel::Alpha, between(0, 0.2f, 0))
      .Animate(paper, Channel::Alpha, between(0, 0.08f, 0))
      .Animate(paper, Channel::ScaleY, between(0, 0.3f, 0.08f))
      .Animate(chart, Channel::Alpha, between(0.25f, kSeconds, 0));
}

}  // namespace

void BuildMinimap(const Node& root) {
  const Node canvas = kit::ClosedCanvas(root, "Minimap", sorting::kPopup);
  const auto panel = canvas->Add<MinimapPopupPanel>();
  const Node dim = kit::Dim(canvas)->Object();
  const Node paper = kit::Icon(canvas, "map/minimap/paper")->Object();
  // A sibling of the paper and not its child, or the rolling would squash the lands and their
  // names. It copies the paper's size to lie exactly over it.
  const Node chart = canvas->AddChild("Chart", {}, paper->Size());
  // A group lets one alpha fade an object with all its children, here the lands, the title and the
  // close button.
  for (const Node& faded : {dim, chart}) faded->Add<CanvasGroup>();

  int landType = 0;
  for (const DataNode& placement : Content::Load("tables/map.json")["minimap"].Items()) {
    const Node land = MapPicture::Place(chart, placement);
    kit::Text(land, kLandNames.at(landType), kit::kCaption, {0, -165}, {380, 60});
    // The index goes up only here, after the name has been looked up, so the name and the click
    // get the same number.
    kit::MakeButton(land, Bind(panel, &MinimapPopupPanel::OnClick_Land, landType++))->minSize =
        Vec2(380);  // with its name
  }
  kit::Ribbon(chart, "Minimap_Title", {0, 620});
  kit::CloseButton(chart, Bind(panel, &MinimapPopupPanel::Close));

  panel->paperClip = "sfx/paper";
  panel->animator = canvas->Add<Animator>();
  panel->animator->AddState(Rolling("Opening", dim, paper, chart, true));
  panel->animator->AddState(Rolling("Closing", dim, paper, chart, false));
  // Both states are ready, but neither plays until the animator is enabled.
  panel->animator->SetEnabled(false);
}

void BuildComingSoonPopup(const Node& root) {
  const auto [body, panel] = kit::Popup<LevelComingSoonPopupPanel>(root, "Map_ComingSoonTitle");
  const Node well = kit::Inset(body, {0, 200}, {720, 400});
  kit::Icon(well, "map/minimap/land_second", {110, 10}, 400);
  // Drawn second, so that it overlaps the left edge of the land by 40.
  kit::Icon(well, "shop/coming_soon", {-190, -30}, 280);
  kit::Text(body, "Map_ComingSoonText", kit::kBody, {0, -135}, {720, 210});
  kit::TextButton(body, "Map_ComingSoonButton", {0, -365}, Bind(panel, &LevelComingSoonPopupPanel::Close));
}
