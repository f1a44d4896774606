/*
 * Builds the small pieces that screens are made of: labels, icons, pictures, badges, bars and
 * stars. Nearly all of them come down to Label, Icon and Picture, which create a child object and
 * size it. The larger pieces combine these and hand back the nodes or components that a screen
 * will change later. Sizes are mostly fractions of the one size given, so a piece keeps its
 * proportions.
 */
#include "scenes/kit/Widgets.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SizeFitter.h"
#include "scenes/kit/Motion.h"

namespace kit {
namespace {

constexpr float kBarHeight = 60;
constexpr float kBarRim = 8;
// The rim is left free above and below: 60 - 2 * 8 = 44.
constexpr float kFillHeight = kBarHeight - 2 * kBarRim;

// Width for a label centred at `position`, with the same margin on both sides. A parent 900 wide
// gives 900 - 160 = 740 in the middle, and 540 for a label 100 off centre, since each step aside
// costs room at both ends. A parent 200 wide has a margin of 36. The result never falls below
// zero.
float RoomAround(const Node& parent, Vec2 position) {
  const float width = parent->Size().x;
  const float margin = std::min(160.0f, width * 0.18f);
  return std::max(0.0f, width - margin - 2 * std::abs(position.x));
}

Node Surface(const Node& parent, Sprite sprite, Vec2 position, Vec2 size) {
  return Picture(parent, sprite, position, size)->Object();
}

}  // namespace

Ref<::Label> Label(const Node& parent, const Style& style, Vec2 position, Vec2 box) {
  const Node node = parent->AddChild("Label", position, box);
  const auto label = node->Add<::Label>(style.text);
  label->color = style.color;
  // A zero in `box` means a side that was left open. Inside a layout group, a fitter sizes that
  // side to the text. Elsewhere an open width takes the parent's free room, and an open height
  // stays zero.
  if (parent->Get<LayoutGroup>()) {
    if (box.x == 0 || box.y == 0) node->Add<SizeFitter>(box.x == 0, box.y == 0);
  } else if (box.x == 0) {
    node->sizeDelta.x = RoomAround(parent, position);
  }
  return label;
}

Ref<::Label> Text(const Node& parent, std::string key, const Style& style, Vec2 position, Vec2 box) {
  const auto label = Label(parent, style, position, box);
  // With no key the label is left alone, for the caller to set its text.
  if (!key.empty()) label->SetKey(std::move(key));
  return label;
}

Ref<Image> Icon(const Node& parent, Sprite sprite, Vec2 position, float size) {
  // A size of 0 takes the sprite's own size. Without a sprite the box is then empty.
  const Vec2 box = size == 0 && sprite ? sprite->size : Vec2(size);
  return parent->AddChild("Icon", position, box)->Add<Image>(sprite, Image::Mode::KeepAspect);
}

Ref<Image> Picture(const Node& parent, Sprite sprite, Vec2 position, Vec2 size, Color color) {
  const auto image = parent->AddChild("Picture", position, size)->Add<Image>(sprite);
  image->color = color;
  // Without a sprite there are no borders to measure, and an empty side would mean dividing by
  // zero.
  if (sprite && size.x > 0 && size.y > 0) {
    // A small one keeps its corners round.
    const Vec2 crowding = (sprite->borderMin + sprite->borderMax) / size;
    // Borders that need more room than the picture has are shrunk to fit, by the tighter side.
    // Borders of 120 in a height of 80 crowd it 1.5 times, so the pixel size becomes 0.67. It
    // never rises above 1.
    image->pixelSize = 1 / std::max({1.0f, crowding.x, crowding.y});
  }
  return image;
}

Node Card(const Node& parent, Vec2 position, Vec2 size) { return Surface(parent, "ui/card", position, size); }
Node Inset(const Node& parent, Vec2 position, Vec2 size) { return Surface(parent, "ui/inset", position, size); }
Node Plank(const Node& parent, Vec2 position, Vec2 size) { return Surface(parent, "ui/plank", position, size); }

Node Lozenge(const Node& parent, Vec2 position, Vec2 size) {
  constexpr float kCornersHeight = 72;
  const auto picture = Picture(parent, "ui/rounded", position, size, kBrown);
  // Replaces the value that Picture chose, so that the corners always grow with the height: 36
  // high gives 0.5 and 144 gives 2. The ends thus keep their shape at any size.
  picture->pixelSize = size.y / kCornersHeight;
  return picture->Object();
}

Parts Ribbon(const Node& parent, std::string key, Vec2 position, float width) {
  const auto face = Picture(parent, "ui/ribbon", position, {width, 150});
  const Node node = face->Object();
  return {.node = node, .face = face, .label = Text(node, std::move(key), kTitle, {0, 14}, {width - 190, 96})};
}

Node Skewer(const Node& parent, Vec2 position, float shaftLength) {
  const Node shaft = Picture(parent, "board/skewer_shaft", position, {shaftLength, 24})->Object();
  const auto hang = [&](Sprite sprite, float end) {
    const Node piece = Icon(shaft, sprite)->Object();
    // Tip and handle are anchored to the shaft's right and left ends, so they stay there if its
    // length changes. The sprite's own pivot is the point that meets the end.
    piece->anchorMin = piece->anchorMax = {end, 0.5f};
    piece->pivot = sprite->pivot;
  };
  hang("board/skewer_tip", 1);
  hang("board/skewer_handle", 0);
  return shaft;
}

Parts Badge(const Node& parent, Sprite icon, Vec2 position, float size) {
  const auto image = Icon(parent, icon, position, size);
  const Node node = image->Object();
  return {.node = node, .icon = image, .label = Label(node, kTitle.Sized(size * 0.4f), {0, size * 0.03f})};
}

Parts CountBadge(const Node& parent, Vec2 position, float size) {
  const auto face = Icon(parent, "ui/badge", position, size);
  const Node node = face->Object();
  return {.node = node, .face = face, .label = Label(node, kTitle.Sized(size * 0.52f))};
}

Parts Counter(const Node& parent, Sprite icon, Vec2 position, float width) {
  const auto face = Picture(parent, "ui/pill", position, {width, 80});
  const Node node = face->Object();
  // The icon's centre is 22 inside the left end, so at 104 wide it sticks out by 30. On a counter
  // 300 wide it ends at -76, and the label runs from -70 to 126, clear of it.
  return {node, face, Icon(node, icon, {22 - width / 2, 0}, 104),
          Label(node, kNumber.Sized(46), {28, 0}, {width - 104, 70})};
}

Parts Reward(const Node& parent, Sprite icon, Vec2 position, float size) {
  const Node node = parent->AddChild("Reward", position, Vec2(size));
  return {.node = node,
          .icon = Icon(node, icon, {0, size * 0.06f}, size * 0.88f),
          .label = Label(node, kTitle.Sized(std::max(34.0f, size * 0.28f)), {0, -size * 0.36f}, {size * 1.1f, 0})};
}

Ref<::Slider> Bar(const Node& parent, Vec2 position, float width, Sprite fill) {
  const Node node = Surface(parent, "ui/bar_back", position, {width, kBarHeight});
  // The fill's round ends lie outside the track, so that the shortest fill is still a full dot.
  const Node track = node->AddChild("Track", {}, {width - kBarHeight, kFillHeight});
  // In a bar 300 wide the track is 240. The fill reaches 22 past each end of it when full, which
  // leaves the 8 pixel rim at the sides too.
  const auto bar = node->Add<::Slider>();
  // A bar is for show; Slider below turns touches on again.
  bar->catchesTouches = false;
  bar->fill = Surface(track, fill, {}, Vec2(kFillHeight));
  bar->fill->anchorMin.x = 0;
  return bar;
}

Ref<::Slider> Slider(const Node& parent, Vec2 position, float width) {
  const auto slider = Bar(parent, position, width, "ui/bar_fill_saffron");
  slider->catchesTouches = true;
  // The bar is too thin for a finger, so it is touched over the kit's full touch height, and 30
  // beyond each end.
  slider->minSize = {width + kBarHeight, kTouchSize.y};
  // The knob hangs on the track, beside the fill and not in it, and is added later so that it is
  // drawn on top.
  slider->handle = Icon(slider->fill->Parent(), "ui/knob")->Object();
  return slider;
}

std::vector<Ref<Image>> Stars(const Node& parent, Vec2 position, float size) {
  const Node arch = parent->AddChild("Stars", position, {size * 3.2f, size * 1.4f});
  std::vector<Ref<Image>> stars;
  // From left to right, which is also the order of the returned list.
  for (const float side : {-1.0f, 0.0f, 1.0f}) {
    const float starSize = side == 0 ? size * 1.2f : size;
    // For a size of 100, the outer stars stand 108 to each side and 16 down, while the middle one
    // is 120 large and 10 up.
    const Vec2 place(side * size * 1.08f, size * (side == 0 ? 0.1f : -0.16f));
    const Node socket = Icon(arch, "ui/star_empty", place, starSize)->Object();
    socket->localAngles.z = -14 * side;
    // The full star lies inside its empty socket and shares its place and tilt. The list holds the
    // full ones, so hiding one uncovers the socket.
    stars.push_back(Icon(socket, "ui/star", {}, starSize));
  }
  return stars;
}

Node Rays(const Node& parent, Vec2 position, float size, Color color) {
  const Node node = parent->AddChild("Rays", position, Vec2(size));
  Picture(node, "fx/glow", {}, Vec2(size * 0.9f), color);
  // Just the rays turn. The node returned keeps its own angle and scale free for the caller.
  Spin(Picture(node, "fx/rays", {}, Vec2(size), color)->Object());
  return node;
}

}  // namespace kit
