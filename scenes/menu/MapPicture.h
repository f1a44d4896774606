#pragma once

#include "engine/storage/Content.h"
#include "engine/ui/ScrollView.h"
#include "game/meta/map/LevelButton.h"

// What the level map and the event map have in common. Both are drawn from a table in content/tables, whose x runs
// from the middle of the map and whose y runs up from its foot.
namespace MapPicture {

struct Map {
  Ref<ScrollView> view;
  // Things are placed under this by the table's coordinates.
  Node ground;
};

// A view as wide as the window, over the table's sections and props.
Map Build(const Node& parent, const DataNode& table);
// {"sprite", "x", "y", "scale", "flip"}: the sprite's pivot goes to that point.
Node Place(const Node& parent, const DataNode& placement);

// Makes a locked level button of the component's object, at {"level", "x", "y"}.
void DressLevelButton(LevelButton& button, const DataNode& level, Sprite lockedFace);
// The signs of the reached level: the light goes under the buttons, the marker over them.
Node BuildLight(const Node& ground);
Node BuildMarker(const Node& ground);

}  // namespace MapPicture
