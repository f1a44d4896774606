/*
 * Makes the kit's buttons out of pictures. Each builder creates a face with Picture or Icon,
 * passes it through ButtonOn to MakeButton for its behaviour, and then adds a label or an icon.
 * PriceButton and AdButton are TextButton with a fixed look, and CloseButton is an IconButton
 * pinned to a corner. The returned parts let a screen change the text or the pictures later.
 */
#include "scenes/kit/Buttons.h"

#include "engine/render/Canvas.h"
#include "game/foundation/effects/BoingButton.h"
#include "scenes/kit/Containers.h"

namespace kit {
namespace {

std::string FaceName(std::string_view shape, Tone tone) {
  // These must stay in the order of Tone, whose value is the index: "ui/button_" with Tone::Red
  // gives "ui/button_red". A tone without an entry here makes `at` throw.
  static constexpr std::array kTones{"green", "saffron", "turquoise", "red", "wood", "grey"};
  return std::string(shape) + kTones.at(static_cast<size_t>(tone));
}

ButtonParts ButtonOn(const Ref<Image>& face, std::string name, Callback<> onClick) {
  const Node node = face->Object();
  node->name = std::move(name);
  return {{.node = node, .face = face}, MakeButton(node, std::move(onClick))};
}

}  // namespace

Ref<::Button> MakeButton(const Node& node, Callback<> onClick) {
  const auto button = node->Add<::Button>();
  button->onClick.Add(std::move(onClick));
  // A group that the object already has is reused, so that dimming the button and other fades work
  // on the same one.
  const Ref<CanvasGroup> group = node->Get<CanvasGroup>();
  button->dimmedGroup = group ? group : node->Add<CanvasGroup>();
  button->minSize = kTouchSize;
  node->Add<BoingButton>();
  return button;
}

ButtonParts TextButton(const Node& parent, std::string key, Vec2 position, Callback<> onClick, ButtonLook look) {
  const auto face = Picture(parent, FaceName("ui/button_", look.tone), position, look.size);
  ButtonParts parts = ButtonOn(face, "Button " + key, std::move(onClick));

  // Text and icon follow the button's height: 150 gives a scale of 1 and 75 gives 0.5. From 210 up
  // it stays at 1.4.
  const float scale = std::min(look.size.y / 150, 1.4f);
  const Style style = kButtonText.Sized(kButtonText.text.size * scale);
  const Vec2 centre(0, 9 * face->pixelSize);
  // The space left inside the face's edges, shrunk along with them on a small button. The default
  // size at full pixel size leaves 456 by 110.
  const Vec2 room = look.size - Vec2(64, 40) * face->pixelSize;
  if (!look.icon) {
    parts.label = Text(parts.node, std::move(key), style, centre, room);
    return parts;
  }
  const float iconSize = 84 * scale;
  const float gap = 12 * scale;
  const Node row = Row(parts.node, centre, gap);
  parts.icon = Icon(row, look.icon, {}, iconSize);
  parts.label = Text(row, std::move(key), style, {}, {0, room.y});
  // The label has no width of its own in the row, so Label gave it the fitter used here. The limit
  // keeps long text inside the face: by default 456 - 84 - 12 = 360.
  parts.label->Object()->Get<SizeFitter>()->maxWidth = room.x - iconSize - gap;
  return parts;
}

ButtonParts PriceButton(const Node& parent, Vec2 position, Callback<> onClick, Vec2 size) {
  return TextButton(parent, "", position, std::move(onClick), {Tone::Saffron, size, "ui/coin"});
}

ButtonParts AdButton(const Node& parent, Vec2 position, Callback<> onClick, Vec2 size) {
  return TextButton(parent, "Kit_Free", position, std::move(onClick), {Tone::Turquoise, size, "ui/icon_ad"});
}

ButtonParts RoundButton(const Node& parent, Sprite icon, Vec2 position, Callback<> onClick, Tone tone, float size) {
  ButtonParts parts = ButtonOn(Icon(parent, FaceName("ui/round_", tone), position, size), "Button", std::move(onClick));
  parts.icon = Icon(parts.node, icon, {0, size * 0.04f}, size * 0.6f);
  return parts;
}

ButtonParts IconButton(const Node& parent, Sprite icon, Vec2 position, Callback<> onClick, float size) {
  ButtonParts parts = ButtonOn(Icon(parent, icon, position, size), "Button", std::move(onClick));
  // The face is the icon here, so a new sprite or colour set through either field changes the same
  // image.
  parts.icon = parts.face;
  return parts;
}

ButtonParts CloseButton(const Node& body, Callback<> onClick, Vec2 inset) {
  const ButtonParts parts = IconButton(body, "ui/close", -inset, std::move(onClick));
  parts.node->name = "Close";
  // Anchored to the top right corner, so the negated inset counts inwards from there: {40, 40}
  // puts the centre 40 left of and 40 below the corner.
  parts.node->anchorMin = parts.node->anchorMax = Vec2(1);
  return parts;
}

}  // namespace kit
