/*
 * Draws a scrolling map from a table and dresses the level buttons and signs that stand on it, for
 * the level map and the event map alike. Build lays the sections first and the props over them,
 * and returns the ground, whose origin is the middle of the map's foot. Whatever the callers place
 * there afterwards uses the table's coordinates unchanged and is drawn on top.
 */
#include "scenes/menu/MapPicture.h"

#include "scenes/kit/Kit.h"
#include "scenes/menu/WindowWide.h"

namespace MapPicture {
namespace {

constexpr float kButtonSize = 168;
constexpr float kStarSize = 62;
// From left to right, with the middle star 14 lower, so that they hang in a curve across the
// button's foot.
constexpr std::array<Vec2, 3> kStarPlaces{{{-54, -60}, {0, -74}, {54, -60}}};
// Neighbours overlap by this, or filtering would show a seam between them.
constexpr float kOverlap = 1;

Vec2 PointOf(const DataNode& node) { return {node["x"].Float(), node["y"].Float()}; }

// The ground that a wide window shows left and right of a section.
void BuildSides(const Node& ground, Sprite tile, const Rect& section) {
  // Across, the count is rounded up, so whole tiles cover at least half the bleed width. Upwards
  // it may be a fraction, as the side must be exactly as high as its section: tiles of 512 beside
  // a section of 1280 make 2.5.
  const Vec2 tiles(std::ceil(kBleedSize.x / 2 / tile->size.x), section.Size().y / tile->size.y);
  const Vec2 size = tiles * tile->size;
  for (const float side : {-1.0f, 1.0f}) {
    // The inner edge meets the section's edge: with max.x at 540 and sides 1024 wide, the centres
    // are at -1052 and 1052. This relies on the section being centred on x = 0.
    const Vec2 centre(side * (section.max.x + size.x / 2), section.Centre().y);
    const auto image = kit::Picture(ground, tile, centre, size + Vec2(0, kOverlap));
    image->mode = Image::Mode::Tiled;
    image->tileOffset = (1.0f - tiles) / 2.0f;  // whole tiles from the section's corner
  }
}

void BuildSection(const Node& ground, const DataNode& section, float width) {
  const float bottom = section["bottom"].Float();
  const Rect rect{{-width / 2, bottom}, {width / 2, bottom + section["height"].Float()}};
  BuildSides(ground, section["side"].Text(), rect);
  // The picture grows by half a unit on each edge, so two stacked sections overlap by one. It is
  // drawn after its sides and covers the joint with them.
  kit::Picture(ground, section["sprite"].Text(), rect.Centre(), rect.Size() + kOverlap);
}

}  // namespace

Map Build(const Node& parent, const DataNode& table) {
  const Node window = parent->AddChild("Map", {}, kDesignSize);
  window->Add<WindowWide>();
  window->Add<RectClip>();
  const auto view = window->Add<ScrollView>();
  const float width = table["width"].Float();
  view->content = window->AddChild("Content", {}, {width, table["height"].Float()});
  // Content and ground are both docked to the middle of the bottom edge, which puts the table's
  // origin there.
  view->content->Dock({0.5f, 0});
  const Node ground = view->content->AddChild("Ground");
  ground->Dock({0.5f, 0});
  for (const DataNode& section : table["sections"].Items()) BuildSection(ground, section, width);
  for (const DataNode& prop : table["props"].Items()) Place(ground, prop);
  return {view, ground};
}

Node Place(const Node& parent, const DataNode& placement) {
  const Sprite sprite = placement["sprite"].Text();
  const Node node = kit::Icon(parent, sprite, PointOf(placement))->Object();
  const float scale = placement.Float("scale", 1);
  node->pivot = sprite->pivot;
  // A negative x scale mirrors the sprite about its pivot, so a flipped prop stays on its point:
  // scale 1.5 with flip gives -1.5 across and 1.5 up.
  node->localScale = {placement.Bool("flip", false) ? -scale : scale, scale, 1};
  return node;
}

void DressLevelButton(LevelButton& button, const DataNode& level, Sprite lockedFace) {
  const Node node = button.buttonRect = button.Object();
  // Adds the number to the name the caller chose, as in "EventLevel 3".
  node->name += ' ' + std::to_string(level["level"].Int());
  node->anchoredPosition = PointOf(level);
  node->sizeDelta = Vec2(kButtonSize);
  button.buttonImage = node->Add<Image>(lockedFace);
  button.levelText = kit::Label(node, kit::kHeading.Sized(60).Colored(kBlack), {0, 8}, {96, 80});
  // The face and the label are in place by now, but the three stars are added only after this
  // call.
  button.SetLevelID(level["level"].Int());
  for (const Vec2 place : kStarPlaces) {
    // Each star's image starts disabled, so a level shows none until they are enabled.
    button.stars.emplace_back(kit::Icon(node, "map/star_empty", place, kStarSize))->SetEnabled(false);
  }
  kit::MakeButton(node, Bind(&button, &LevelButton::OnClick_LevelSelector));
}

Node BuildLight(const Node& ground) { return kit::Spin(kit::Icon(ground, "map/current_light", {}, 420)->Object()); }

Node BuildMarker(const Node& ground) {
  const Node marker = ground->AddChild("Marker");
  // The icon bobs inside the marker, so the marker itself can be put on a level without disturbing
  // the motion. The icon is 146 up, clear of the button's top edge at 84.
  kit::Bob(kit::Icon(marker, "map/current_marker", {0, 146})->Object(), 18, 1.4f);
  return marker;
}

}  // namespace MapPicture
