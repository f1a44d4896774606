/*
 * Builds the frame of the main menu: a paged view with a clipped page for each MainMenuButtonType,
 * and a bar with a tab for each of them. BuildPages runs first, because BuildPageBar takes the
 * paged view that it returns, hands it to the button manager and fills its pageToggles. Both loops
 * walk the same enum, so a page, its tab and its toggle share one position in their lists. A
 * toggle that changes its value calls the manager's SelectButton.
 */
#include "engine/animation/Animator.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/PagedView.h"
#include "engine/ui/Toggle.h"
#include "game/foundation/shell/MenuButtonController.h"
#include "game/foundation/shell/MenuButtonManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/WindowWide.h"

namespace {

// BuildTab reads this by the index of the button type, so the order here has to follow the enum.
constexpr std::array kTabIcons{"ui/tab_settings", "ui/tab_shop", "ui/tab_map", "ui/tab_trophies", "ui/tab_profile"};
constexpr Vec2 kTabSize{212, 220};
// The height of the bar's upper edge, counted from the middle of the canvas: the plank is 250 high
// and centred 125 below it.
constexpr float kBarTop = -950;

AnimationClip TabClip(std::string name, const Node& plate, const Node& icon, bool selects) {
  constexpr float kSeconds = 0.18f;
  // One pair of values serves both clips. look(0, 34) runs from 0 to 34 when `selects` is true and
  // from 34 to 0 when it is false, so each clip starts where the other ends.
  const auto look = [selects](float resting, float chosen) {
    return Curve{{0, selects ? resting : chosen}, {kSeconds, selects ? chosen : resting}};
  };
  return AnimationClip(std::move(name), kSeconds)
      .Animate(plate, Channel::Alpha, look(0, 1))
      .Animate(plate, Channel::OffsetY, look(0, 26))
      .Animate(icon, Channel::OffsetY, look(0, 34))
      .Animate(icon, Channel::Scale, look(1, 1.25f));
}

Ref<MenuButtonController> BuildTab(const Node& bar, MainMenuButtonType type) {
  // Columns count from Map, which stands in the middle at 0. A type two places before it gets -2,
  // and so x = -424.
  const float column = static_cast<float>(type) - static_cast<float>(MainMenuButtonType::Map);
  const Node node = bar->AddChild("Tab " + EnumName(type), {column * kTabSize.x, kBarTop - 112}, kTabSize);
  const auto tab = node->Add<MenuButtonController>();
  // Clear is the resting look that TabClip starts from, so a tab shows as unselected before a clip
  // has played.
  const Node plate = kit::Picture(node, "ui/tab_active", {0, -6}, {kTabSize.x, 244}, kClear)->Object();
  const Node icon = kit::Icon(node, kTabIcons[Index(type)], {0, 22}, 124)->Object();
  tab->buttonType = type;
  tab->buttonText = kit::Text(node, "Menu_" + EnumName(type), kit::kCaption.Sized(34), {0, -58}, {180, 50});
  tab->myAnimator = node->Add<Animator>();
  tab->myAnimator->AddState(TabClip("Selected", plate, icon, true));
  tab->myAnimator->AddState(TabClip("Unselected", plate, icon, false));
  tab->myAnimator->SetEnabled(false);
  kit::MakeButton(node, Bind(tab, &MenuButtonController::OnClick_Button));
  return tab;
}

}  // namespace

Ref<PagedView> BuildPages(const Node& canvas) {
  const Node view = canvas->AddChild("Pages", {}, kDesignSize);
  view->Add<WindowWide>();
  const auto pages = view->Add<PagedView>();
  pages->content = view->AddChild("Content");
  // This is an index among the children of Content, so it holds only while the loop below adds the
  // pages in enum order and the enum counts up from 0.
  pages->startingPage = static_cast<int>(MainMenuButtonType::Map);
  for (const auto type : EnumValues<MainMenuButtonType>()) {
    pages->content->AddChild("Page " + EnumName(type), {}, kDesignSize)->Add<RectClip>();
  }
  return pages;
}

Node PaperPage(const Node& page) {
  kit::Picture(page, "brand/pattern_warm", {}, kBleedSize)->mode = Image::Mode::Tiled;
  return page->AddChild("Body", {}, kDesignSize);
}

void BuildPageBar(const Node& canvas, const Ref<PagedView>& pages) {
  const Node bar = canvas->AddChild("PageBar");
  // It reaches far down, for a window taller than the design.
  const Vec2 size(kBleedSize.x, kBleedSize.y / 2);
  // Its upper edge lies 20 below that of the plank, which covers the seam. It catches touches so
  // that a press on the bar doesn't reach the page behind.
  kit::Picture(bar, Sprite::White(), {0, kBarTop - 20 - size.y / 2}, size, kit::kBrown)->catchesTouches = true;
  kit::Plank(bar, {0, kBarTop - 125}, {size.x, 250});

  const auto manager = bar->Add<MenuButtonManager>();
  manager->horizontalScrollSnap = pages;
  const Node toggles = bar->AddChild("PageToggles");
  for (const auto type : EnumValues<MainMenuButtonType>()) {
    manager->listButton.push_back(BuildTab(bar, type));
    const auto toggle = toggles->AddChild(EnumName(type))->Add<Toggle>();
    // A tap goes to the tab's own button. The toggle is only a signal between the paged view and
    // the manager.
    toggle->catchesTouches = false;
    // The new value is ignored: SelectButton gets the toggle whichever way it changed.
    toggle->onValueChanged.Add(Bind(manager, [manager, toggle](bool) { manager->SelectButton(toggle); }));
    pages->pageToggles.push_back(toggle);
  }
}
