/*
 * Builds the containers that arrange a screen's items. Row, Column and Grid go through Fitted,
 * which pairs a layout group with a size fitter. ScrollList and ScrollRow go through Scroller,
 * which puts such a column or row inside a clipped view.
 */
#include "scenes/kit/Containers.h"

#include "engine/render/Canvas.h"

namespace kit {
namespace {

// Space on all four sides of a list's items, inside the part that scrolls.
constexpr float kListMargin = 16;

template <class Group>
Node Fitted(const Node& parent, std::string name, Vec2 position, float spacing) {
  const Node node = parent->AddChild(std::move(name), position);
  node->Add<Group>()->spacing = spacing;
  node->Add<SizeFitter>();
  return node;
}

ListParts Scroller(const Node& parent, Vec2 position, Vec2 size, float spacing, bool vertical) {
  const Node node = parent->AddChild("List", position, size);
  node->Add<RectClip>();
  const auto view = node->Add<ScrollView>();
  view->vertical = vertical;
  // Exactly one direction scrolls, the one in which the content grows.
  view->horizontal = !vertical;
  view->content = vertical ? Column(node, {}, spacing) : Row(node, {}, spacing);
  // A column is docked to the top and a row to the left, so that a list longer than its view opens
  // at its first item and grows away from that edge.
  view->content->Dock(vertical ? Vec2(0.5f, 1) : Vec2(0, 0.5f));
  view->content->Get<LayoutGroup>()->padding = {kListMargin, kListMargin, kListMargin, kListMargin};
  return {view->content, view};
}

}  // namespace

Node Row(const Node& parent, Vec2 position, float spacing) {
  return Fitted<HorizontalLayoutGroup>(parent, "Row", position, spacing);
}

Node Column(const Node& parent, Vec2 position, float spacing) {
  return Fitted<VerticalLayoutGroup>(parent, "Column", position, spacing);
}

Node Grid(const Node& parent, size_t columns, Vec2 position, float spacing) {
  const Node node = Fitted<GridLayoutGroup>(parent, "Grid", position, spacing);
  node->Get<GridLayoutGroup>()->columns = columns;
  return node;
}

ListParts ScrollList(const Node& parent, Vec2 position, Vec2 size, float spacing) {
  return Scroller(parent, position, size, spacing, true);
}

ListParts ScrollRow(const Node& parent, Vec2 position, Vec2 size, float spacing) {
  return Scroller(parent, position, size, spacing, false);
}

}  // namespace kit
