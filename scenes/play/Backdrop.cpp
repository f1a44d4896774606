/*
 * Turns the table of backdrops into the sets that LevelBackgroundManager holds: one for the main
 * levels and one for each event. An entry covers a range of levels and carries its sprite, the
 * colour of its outline and a function that paints it. Building the table paints nothing:
 * PaintBackdrop runs only when that function is called with a parent object.
 */
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/storage/Content.h"
#include "game/level/data/GeneralEventData.h"
#include "game/level/flow/LevelBackgroundManager.h"
#include "scenes/kit/Kit.h"
#include "scenes/play/PlayScreens.h"

namespace {

// The picture repeats sideways, and its first and last colours run on above and below it.
void PaintBackdrop(const DataNode& entry, const Node& backdrop) {
  // Two blocks of this size meet at the middle and fill the whole bleed. The tiled picture then
  // covers the seam.
  const Vec2 half(kBleedSize.x, kBleedSize.y / 2);
  kit::Picture(backdrop, Sprite::White(), {0, half.y / 2}, half, entry["above"].HexColor());
  kit::Picture(backdrop, Sprite::White(), {0, -half.y / 2}, half, entry["below"].HexColor());
  constexpr float kRepeats = 9;
  const Vec2 size(kDesignSize.x * kRepeats, kDesignSize.y);
  kit::Picture(backdrop, entry["sprite"].Text(), {}, size)->mode = Image::Mode::Tiled;
}

LevelBackgroundsData ReadSet(const DataNode& entries, GameType gameType, std::string eventName) {
  LevelBackgroundsData set{gameType, std::move(eventName), {}};
  for (const DataNode& entry : entries.Items()) {
    // An entry without "from" starts at level 0, and one without "to" has no upper end.
    // std::bind_front keeps its own copy of `entry`, so the painter outlasts this loop.
    set.levelRangeBackgroundInfos.push_back(
        {.levelRange = {entry.Int("from", 0), entry.Int("to", INT32_MAX)},
         .levelBackgroundAsset = {entry["sprite"].Text(), std::bind_front(PaintBackdrop, entry)},
         .outlineMaterial = Material(entry["border"].HexColor())});
  }
  return set;
}

}  // namespace

void BuildBackdrop(const Node& root) {
  const DataNode table = Content::Load("tables/backdrops.json");
  const auto manager = root->AddChild("LevelBackgroundManager")->Add<LevelBackgroundManager>();
  manager->backgroundParent = AddCanvas(root, "GameBackground", sorting::kBackdrop);
  manager->levelBackgroundsDataList.push_back(ReadSet(table["main"], GameType::Main, {}));
  // An event's name is both its key in the table and the mark on its set.
  for (const std::string& name : GeneralEventData().eventNames) {
    manager->levelBackgroundsDataList.push_back(ReadSet(table[name], GameType::Event, name));
  }
}
