/*
 * Places children in lines from the top down. ForEachLine cuts the children into lines of
 * PerLine(), and both PreferredSize and Arrange run on it, so measuring and placing agree.
 * OnLayout arranges again when the fingerprint differs from the one the last Arrange stored, while
 * RebuildLayout arranges without asking.
 */
#include "engine/ui/LayoutGroup.h"

#include <bit>

#include "engine/ui/SizeFitter.h"

namespace {

bool TakesRoom(const SceneObject& child) { return child.IsActiveSelf() && !child.IsDoomed(); }

// The children from `first` up to `end`, of which those that take room stand side by side.
struct Line {
  size_t first = 0, end = 0;
  Vec2 size{0};
};

}  // namespace

template <class Visit>
void LayoutGroup::ForEachLine(const Visit& visit) const {
  const size_t perLine = PerLine();
  Line line;
  size_t count = 0;
  for (size_t i = 0; i < Object()->ChildCount(); ++i) {
    if (!TakesRoom(*Object()->Child(i))) continue;
    const Vec2 size = Object()->Child(i)->Size();
    // Spacing counts from the second child on: three children 10 wide with a spacing of 5 make 10,
    // 25, then 40.
    line.size = {line.size.x + (count > 0 ? spacing : 0) + size.x, std::max(line.size.y, size.y)};
    line.end = i + 1;
    // With a PerLine() of 0 this still closes the line after one child, as with 1.
    if (++count < perLine) continue;
    visit(line);
    line = {.first = i + 1};
    count = 0;
  }
  if (count > 0) visit(line);
}

Vec2 LayoutGroup::PreferredSize() const {
  Vec2 size(0);
  float gap = 0;
  ForEachLine([&](const Line& line) {
    size = {std::max(size.x, line.size.x), size.y + std::exchange(gap, spacing) + line.size.y};
  });
  return size + Vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void LayoutGroup::Arrange() {
  const Rect rect = Object()->LocalRect();
  const float width = rect.Size().x - padding.left - padding.right;
  float top = rect.max.y - padding.top - (rect.Size().y - PreferredSize().y) * (1 - alignment.y);
  ForEachLine([&](const Line& line) {
    float left = rect.min.x + padding.left + (width - line.size.x) * alignment.x;
    for (size_t i = line.first; i < line.end; ++i) {
      SceneObject& child = *Object()->Child(i);
      // A line's range may also span children that take no room.
      if (!TakesRoom(child)) continue;
      const Vec2 size = child.Size();
      const Vec2 lowerLeft(left, top - line.size.y + (line.size.y - size.y) * alignment.y);
      child.SetLocalPosition({lowerLeft + size * child.pivot, child.localDepth});
      left += size.x + spacing;
    }
    top -= line.size.y + spacing;
  });
  // Positions are not hashed, so moving the children does not cause another arrangement.
  arrangedFor_ = Fingerprint();
}

void LayoutGroup::OnLayout() {
  if (Fingerprint() != arrangedFor_) Arrange();
}

// A hash of all that the arrangement depends on: far cheaper than having every field report its changes.
uint64_t LayoutGroup::Fingerprint() const {
  uint64_t hash = PerLine();
  const auto mix = [&hash](auto... words) {
    ((hash = (std::rotl(hash, 23) ^ std::bit_cast<uint64_t>(words)) * 0x9E3779B97F4A7C15), ...);
  };
  // Each word must be 64 bits wide, so single floats are packed into a Vec2.
  mix(Object()->Size(), Object()->pivot, alignment, Vec2(spacing), Vec2(padding.left, padding.right),
      Vec2(padding.top, padding.bottom));
  for (size_t i = 0; i < Object()->ChildCount(); ++i) {
    const SceneObject& child = *Object()->Child(i);
    // The address makes the hash notice two children of equal size changing places.
    if (TakesRoom(child)) mix(uint64_t{reinterpret_cast<uintptr_t>(&child)}, child.Size(), child.pivot);
  }
  return hash;
}

void RebuildLayout(const Node& root) {
  // Children come first because the fitter measures them, and the group comes last because it
  // aligns within the fitted size.
  for (const Node& child : root->Children()) {
    if (child->IsActiveSelf()) RebuildLayout(child);
  }
  if (const auto fitter = root->Get<SizeFitter>(); fitter && fitter->IsEnabled()) fitter->Fit();
  if (const auto group = root->Get<LayoutGroup>(); group && group->IsEnabled()) group->Arrange();
}
