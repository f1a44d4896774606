#pragma once

#include "engine/ui/Button.h"
#include "scenes/kit/Widgets.h"

// Every button swells under the finger, fades while it is not interactable, and is touched over at least kTouchSize.
namespace kit {

// Green goes on, saffron spends coins, turquoise shows an ad, red gives something up. There is no round grey.
enum class Tone { Green, Saffron, Turquoise, Red, Wood, Grey };

struct ButtonLook {
  Tone tone = Tone::Green;
  Vec2 size{520, 150};
  // Stands left of the text.
  Sprite icon;
};

struct ButtonParts : Parts {
  Ref<::Button> button;

  operator Ref<::Button>() const { return button; }
};

// Makes a button of any object, over its rectangle.
Ref<::Button> MakeButton(const Node& node, Callback<> onClick);

// An empty key leaves the text to the screen.
ButtonParts TextButton(const Node& parent, std::string key, Vec2 position, Callback<> onClick, ButtonLook look = {});
// A coin and a price.
ButtonParts PriceButton(const Node& parent, Vec2 position, Callback<> onClick, Vec2 size = {520, 150});
// The ad sign and "Free", unless the screen sets another text.
ButtonParts AdButton(const Node& parent, Vec2 position, Callback<> onClick, Vec2 size = {520, 150});
// An icon on a round face.
ButtonParts RoundButton(const Node& parent, Sprite icon, Vec2 position, Callback<> onClick, Tone tone = Tone::Wood,
                        float size = 132);
// A bare icon.
ButtonParts IconButton(const Node& parent, Sprite icon, Vec2 position, Callback<> onClick, float size = 132);
// The red cross, that far in from the top right corner of a popup's body.
ButtonParts CloseButton(const Node& body, Callback<> onClick, Vec2 inset = {40, 40});

}  // namespace kit
