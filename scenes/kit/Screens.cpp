/*
 * Builds the common parts of popups and pages, which the templates in the header put together. A
 * canvas starts switched off, and switching it on is what sets off PopIn, so opening a popup needs
 * no further call. PopInBody layers a dim backdrop and a springing body, Frame dresses that body,
 * and PageHeader dresses a page.
 */
#include "scenes/kit/Screens.h"

#include "scenes/kit/PopIn.h"

namespace kit {
namespace {

// TitleOf finds the label by this name, so no other object on the same canvas should use it.
constexpr const char* kTitleName = "Title";

Ref<Image> Cover(const Node& parent, Sprite sprite, Color color) {
  const auto image = Picture(parent, sprite, {}, kBleedSize, color);
  image->Object()->name = "Backdrop";
  image->catchesTouches = true;
  return image;
}

Node TitleRibbon(const Node& parent, std::string key, Vec2 position, float width) {
  const Parts ribbon = Ribbon(parent, std::move(key), position, width);
  ribbon.label->Object()->name = kTitleName;
  return ribbon;
}

}  // namespace

Node ClosedCanvas(const Node& root, std::string name, int order) {
  const Node canvas = AddCanvas(root, std::move(name), order);
  // Just the Canvas component is switched off, not its object. PopIn watches that component.
  canvas->Get<Canvas>()->SetEnabled(false);
  return canvas;
}

Ref<Image> Dim(const Node& parent, float alpha) { return Cover(parent, Sprite::White(), Color::Hex(0x1A0F24, alpha)); }

Ref<Image> Backdrop(const Node& parent, Sprite pattern) {
  const auto image = Cover(parent, pattern, kWhite);
  image->mode = Image::Mode::Tiled;
  return image;
}

void PageHeader(const Node& page, const std::string& titleKey, float width) {
  if (titleKey.empty()) return;
  const Sprite stripes = "brand/awning";
  const float top = kDesignSize.y / 2;
  // The roof that it hangs from, seen in a window taller than the design.
  Picture(page, Sprite::White(), {0, top + kBleedSize.y / 4 - 2}, {width, kBleedSize.y / 2}, kWood);
  // The awning's top edge is the design's top edge. The roof above reaches 2 pixels below that
  // line, so no gap shows between them.
  Picture(page, stripes, {0, top - stripes->size.y / 2}, {width, stripes->size.y})->mode = Image::Mode::Tiled;
  TitleRibbon(page, titleKey, {0, top - 170}, 700);
}

Node SpringIn(const Node& parent, Vec2 position, Vec2 size) {
  const Node spring = parent->AddChild("Spring", position, size);
  const auto popIn = spring->Add<PopIn>();
  // `parent` must be a canvas's object or lie under one.
  popIn->canvas = parent->GetInParents<Canvas>();
  popIn->body = spring->Add<CanvasGroup>();
  return spring;
}

Node PopInBody(const Node& canvas, Vec2 position, Vec2 size) {
  // Added before the body, so that it lies behind it. Its own group lets it fade without
  // springing.
  const auto backdrop = Dim(canvas)->Object()->Add<CanvasGroup>();
  // An object of its own leaves the body's scale and alpha to the screen's animations.
  const Node spring = SpringIn(canvas, position, size);
  spring->Get<PopIn>()->backdrop = backdrop;
  return spring->AddChild("Body", {}, size);
}

void Frame(const Node& body, std::string titleKey) {
  Picture(body, "ui/popup", {}, body->Size())->Object()->Stretch();
  // Anchored to the body's top edge, so the ribbon's centre is 20 below that edge at any height.
  // The default popup, 900 wide, gets a ribbon of 700.
  const Node ribbon = TitleRibbon(body, std::move(titleKey), {0, -20}, body->Size().x - 200);
  ribbon->anchorMin.y = ribbon->anchorMax.y = 1;
}

Ref<::Label> TitleOf(const Node& body) {
  // The search starts from the canvas, so any node on it will do. It needs a title to exist: Frame
  // makes one even for an empty key, but PageHeader makes none.
  return body->GetInParents<Canvas>()->Object()->Find(kTitleName)->Get<::Label>();
}

}  // namespace kit
