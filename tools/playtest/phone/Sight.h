#pragma once

#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/scene/Scenes.h"

class Label;

// What a player can see of the running game.
namespace Sight {

// Active, under no closed canvas, and not faded out.
bool IsShown(const Node& node);
// The middle of the object on the screen.
Vec2 PositionOf(const Node& node);
// Whether a tap on the middle of the object would reach it, or the control that it is part of, and be answered.
bool CanTap(const Node& node);
// The labels on show, wherever they have been scrolled to.
std::vector<Ref<Label>> Labels();
bool ShowsKey(const std::string& key);
bool ShowsText(const std::string& part);

// The first component of that class that is on show, or none. For a panel: the panel if it is open.
template <class T>
Ref<T> Shown() {
  for (const Node& root : Scenes::Roots()) {
    for (const Ref<T>& each : root->GetAllInChildren<T>()) {
      if (IsShown(each->Object())) return each;
    }
  }
  return {};
}

}  // namespace Sight
