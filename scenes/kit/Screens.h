#pragma once

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "scenes/Sorting.h"
#include "scenes/kit/Buttons.h"

namespace kit {

// `panel` sits on the canvas's object, and the screen's pieces go under `body`.
template <class Panel>
struct Screen {
  Node body;
  Ref<Panel> panel;
};

// The free room inside the frame is the width less 160, from 130 below the top edge to 90 above the bottom.
struct PopupLook {
  float height = 1100;
  float width = 900;
  // Whether it has a close button that calls the panel's Close. For another handler, add a CloseButton.
  bool closable = true;
  int order = sorting::kPopup;
  Vec2 position{0};
};

// The free room is the whole design below y = 900, or all of it without a title.
struct PageLook {
  Sprite pattern = "brand/pattern_warm";
  bool closable = true;
  int order = sorting::kPage;
};

// A canvas that starts closed. `root` is a scene's root or any object outside a canvas.
Node ClosedCanvas(const Node& root, std::string name, int order);
// Darkens the whole window and swallows its touches.
Ref<Image> Dim(const Node& parent, float alpha = 0.72f);
// Covers the whole window with a repeating pattern and swallows its touches.
Ref<Image> Backdrop(const Node& parent, Sprite pattern = "brand/pattern_warm");
// Hangs the striped awning and a title ribbon from the top of a page. Nothing is hung for an empty key.
void PageHeader(const Node& page, const std::string& titleKey, float width = kBleedSize.x);
// An object that springs in whenever the canvas that it is on is switched on.
Node SpringIn(const Node& parent, Vec2 position = {}, Vec2 size = {});
// Adds a dim backdrop to a canvas, and a body of that size that springs in whenever the canvas is switched on.
Node PopInBody(const Node& canvas, Vec2 position = {}, Vec2 size = kDesignSize);
// Makes a popup's frame of a body. An empty key leaves the ribbon blank.
void Frame(const Node& body, std::string titleKey);
// The label on the ribbon of the popup or the page that `body` belongs to.
Ref<::Label> TitleOf(const Node& body);

// A closed popup: dim backdrop, frame, title ribbon and close button.
template <class Panel>
Screen<Panel> Popup(const Node& root, std::string titleKey, PopupLook look = {}) {
  const Node canvas = ClosedCanvas(root, "Popup " + titleKey, look.order);
  const Ref<Panel> panel = canvas->Add<Panel>();
  const Node body = PopInBody(canvas, look.position, {look.width, look.height});
  Frame(body, std::move(titleKey));
  if (look.closable) CloseButton(body, Bind(panel, &Panel::Close));
  return {body, panel};
}

// A closed popup without a frame, for a prize or a wheel that stands free on the dim backdrop.
template <class Panel>
Screen<Panel> Overlay(const Node& root, std::string name, int order = sorting::kPopup) {
  const Node canvas = ClosedCanvas(root, std::move(name), order);
  const Ref<Panel> panel = canvas->Add<Panel>();
  return {PopInBody(canvas), panel};
}

// A closed full-screen page: pattern, awning, title ribbon and close button.
template <class Panel>
Screen<Panel> Page(const Node& root, const std::string& titleKey, PageLook look = {}) {
  const Node canvas = ClosedCanvas(root, "Page " + titleKey, look.order);
  const Ref<Panel> panel = canvas->Add<Panel>();
  Backdrop(canvas, look.pattern);
  PageHeader(canvas, titleKey);
  if (look.closable) CloseButton(canvas, Bind(panel, &Panel::Close), {90, 150});
  return {canvas->AddChild("Body", {}, kDesignSize), panel};
}

}  // namespace kit
