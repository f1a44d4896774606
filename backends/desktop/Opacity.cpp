#include "backends/desktop/Opacity.h"

#include "backends/desktop/Picture.h"

namespace {

// A sample reads the texels beside it, and at half size those are two of the full size's across.
constexpr float kReach = 4;

}  // namespace

PageOpacity::PageOpacity(const Picture& page) : size_(page.size.x) {
  const glm::ivec2 blocks = page.size / kBlock;
  across_ = blocks.x + 1;
  seeThrough_.assign(Corner(0, blocks.y + 1), 0);
  const auto at = [&](int x, int y) -> int& { return seeThrough_[Corner(x, y)]; };
  for (int y = 0; y < blocks.y; ++y) {
    for (int x = 0; x < blocks.x; ++x) {
      bool isSeeThrough = page.channels != 4;
      for (int row = y * kBlock; row < (y + 1) * kBlock && !isSeeThrough; ++row) {
        const uint8_t* texel = &page.bytes[static_cast<size_t>((row * page.size.x) + (x * kBlock)) * 4];
        for (int i = 0; i < kBlock; ++i) isSeeThrough = isSeeThrough || texel[(i * 4) + 3] != 255;
      }
      at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (isSeeThrough ? 1 : 0);
    }
  }
}

size_t PageOpacity::Corner(int x, int y) const {
  return (static_cast<size_t>(y) * static_cast<size_t>(across_)) + static_cast<size_t>(x);
}

int PageOpacity::SeeThroughIn(glm::ivec2 first, glm::ivec2 last) const {
  const auto at = [&](int x, int y) { return seeThrough_[Corner(x, y)]; };
  return at(last.x + 1, last.y + 1) - at(first.x, last.y + 1) - at(last.x + 1, first.y) + at(first.x, first.y);
}

Rect PageOpacity::OpaqueInside(const Rect& uv) const {
  const auto known = found_.find(uv);
  if (known != found_.end()) return known->second;
  return found_.emplace(uv, Find(uv)).first->second;
}

size_t PageOpacity::UvHash::operator()(const Rect& uv) const {
  size_t hash = 0;
  for (const float value : {uv.min.x, uv.min.y, uv.max.x, uv.max.y}) {
    hash = (hash * 0x9E3779B97F4A7C15) ^ std::hash<float>{}(value);
  }
  return hash;
}

// The sides of the blocks that sampling `uv` reaches move inwards, each while a block along it is not opaque, until
// all that is left is opaque.
Rect PageOpacity::Find(const Rect& uv) const {
  const Rect none{uv.min, uv.min};
  if (size_ < kBlock) return none;
  const float size = static_cast<float>(size_);
  // Sampling beyond the page's edge reads the edge's texels.
  const Vec2 low = glm::clamp((uv.min * size) - kReach, Vec2(0), Vec2(size - 1));
  const Vec2 high = glm::clamp((uv.max * size) + kReach, Vec2(1), Vec2(size));
  glm::ivec2 first = glm::ivec2(low) / kBlock, last = (glm::ivec2(glm::ceil(high)) - 1) / kBlock;
  const glm::ivec2 reachedFirst = first, reachedLast = last;
  while (glm::all(glm::lessThanEqual(first, last)) && SeeThroughIn(first, last) > 0) {
    const glm::ivec2 was = first, wasLast = last;
    if (SeeThroughIn(was, {wasLast.x, was.y}) > 0) ++first.y;
    if (SeeThroughIn({was.x, wasLast.y}, wasLast) > 0) --last.y;
    if (SeeThroughIn(was, {was.x, wasLast.y}) > 0) ++first.x;
    if (SeeThroughIn({wasLast.x, was.y}, wasLast) > 0) --last.x;
    if (first == was && last == wasLast) return none;  // a hole inside
  }
  if (!glm::all(glm::lessThanEqual(first, last))) return none;
  // A side that moved stops where sampling no longer reaches the first block that it left.
  Rect inside = uv;
  for (int axis = 0; axis < 2; ++axis) {
    if (first[axis] != reachedFirst[axis])
      inside.min[axis] = (static_cast<float>(first[axis] * kBlock) + kReach) / size;
    if (last[axis] != reachedLast[axis]) {
      inside.max[axis] = (static_cast<float>((last[axis] + 1) * kBlock) - kReach) / size;
    }
  }
  if (glm::any(glm::greaterThanEqual(inside.min, inside.max))) return none;
  return inside;
}
