#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"

namespace kit {

// Objects that line up their active children and are just large enough for them. They stay centred on `position`.
Node Row(const Node& parent, Vec2 position = {}, float spacing = 20);
Node Column(const Node& parent, Vec2 position = {}, float spacing = 20);
Node Grid(const Node& parent, size_t columns, Vec2 position = {}, float spacing = 20);

struct ListParts {
  // Put the items here.
  Node content;
  Ref<ScrollView> view;
};

// A clipped column that scrolls up and down, and a clipped row that scrolls sideways.
ListParts ScrollList(const Node& parent, Vec2 position, Vec2 size, float spacing = 20);
ListParts ScrollRow(const Node& parent, Vec2 position, Vec2 size, float spacing = 20);

}  // namespace kit
