#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "scenes/kit/Style.h"

namespace kit {

// The pieces of a widget. It stands in for whichever of them is wanted, so `panel->priceText = kit::Counter(...)` takes
// the label, and `kit::Icon(card, ...)` the object.
struct Parts {
  Node node;
  Ref<Image> face, icon;
  Ref<::Label> label;

  operator Node() const { return node; }
  operator Ref<::Label>() const { return label; }
};

// Text shrinks to fit its box. A box without a width is as wide as the parent allows around `position`, less a margin;
// one without a height is as high as the text. Left- and right-aligned text needs a width.
Ref<::Label> Label(const Node& parent, const Style& style, Vec2 position = {}, Vec2 box = {});
Ref<::Label> Text(const Node& parent, std::string key, const Style& style, Vec2 position = {}, Vec2 box = {});

// A sprite in its own proportions, inside a square of `size`; at 0, as large as it was drawn.
Ref<Image> Icon(const Node& parent, Sprite sprite, Vec2 position = {}, float size = 0);
// A sprite stretched to a size, nine-sliced if it has borders.
Ref<Image> Picture(const Node& parent, Sprite sprite, Vec2 position, Vec2 size, Color color = kWhite);

// Surfaces to put things on: a raised cream card, a sunken well, a wooden board.
Node Card(const Node& parent, Vec2 position, Vec2 size);
Node Inset(const Node& parent, Vec2 position, Vec2 size);
Node Plank(const Node& parent, Vec2 position, Vec2 size);
// A small brown lozenge, for a white number.
Node Lozenge(const Node& parent, Vec2 position, Vec2 size);
// A red banner, 150 high. An empty key leaves the text to the screen.
Parts Ribbon(const Node& parent, std::string key, Vec2 position, float width = 700);

// A bare skewer that points right. Answers its shaft, which may be stretched.
Node Skewer(const Node& parent, Vec2 position, float shaftLength);

// A large icon with a number on it.
Parts Badge(const Node& parent, Sprite icon, Vec2 position = {}, float size = 240);
// The small red disc with a count, for the corner of something.
Parts CountBadge(const Node& parent, Vec2 position = {}, float size = 72);
// A dark pill with an icon over its left end: coins, hearts, a countdown.
Parts Counter(const Node& parent, Sprite icon, Vec2 position = {}, float width = 280);
// An icon with its amount across its foot: a prize, or one item of a pack.
Parts Reward(const Node& parent, Sprite icon, Vec2 position = {}, float size = 150);

// A progress bar from 0 to 1, 60 high. A label added to its object lies over the fill.
Ref<::Slider> Bar(const Node& parent, Vec2 position, float width, Sprite fill = "ui/bar_fill_green");
// A bar with a knob to drag.
Ref<::Slider> Slider(const Node& parent, Vec2 position, float width);

// Three empty stars in an arch, and over them the filled ones that it answers, from the left.
std::vector<Ref<Image>> Stars(const Node& parent, Vec2 position = {}, float size = 200);
// Slowly turning rays of light, to put behind a prize.
Node Rays(const Node& parent, Vec2 position = {}, float size = 700, Color color = kSaffron);

}  // namespace kit
