/*
 * Reads art/atlas.json into a page list and a map of sprites by name, and turns names into
 * sprites. A Sprite built from a name keeps a pointer into that map, so it holds only as long as
 * the Atlas does.
 */
#include "engine/render/Atlas.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/storage/Content.h"

namespace {

// `uv.min` is the sprite's lower left while the page counts y downward, so min takes the larger y:
// a corner at y 100 with 50 pixels of height gives v from 150/2048 to 100/2048.
SpriteInfo ReadSprite(const DataNode& entry, int page) {
  const Vec2 corner = entry["at"].Point(), pixels = entry["pixels"].Point();  // from the page's upper left
  const Vec2 size = entry["size"].Point();
  return {.name = entry["name"].Text(),
          .page = page,
          .uv = {Vec2(corner.x, corner.y + pixels.y) / float{Atlas::kPageSize},
                 Vec2(corner.x + pixels.x, corner.y) / float{Atlas::kPageSize}},
          .size = size,
          .pivot = entry["pivot"].Point(),
          .borderMin = entry["borderMin"].Point(),
          .borderMax = entry["borderMax"].Point()};
}

}  // namespace

Atlas::Atlas() {
  for (const DataNode& page : DataNode::Parse(Content::Read("art/atlas.json"), "art/atlas.json").Items()) {
    for (const DataNode& entry : page["sprites"].Items()) {
      // The page is pushed after its sprites are read, so the size here is this page's own index.
      const SpriteInfo info = ReadSprite(entry, static_cast<int>(pages_.size()));
      sprites_[info.name] = info;
    }
    pages_.push_back({page["picture"].Text(), page["half"].Text()});
  }
}

const SpriteInfo& Atlas::Find(std::string_view name) const {
  const auto found = sprites_.find(name);
  if (found == sprites_.end()) throw ContentError(fmt::format("art/{}.svg: the sprite is missing", name));
  return found->second;
}

Sprite::Sprite(std::string_view name) : info_(&PerRun<Atlas>().Find(name)) {}

Sprite Sprite::White() {
  static const SpriteInfo kInfo{.name = "white", .page = Atlas::kWhitePage, .size = Vec2(kPixelsPerUnit)};
  Sprite white;
  white.info_ = &kInfo;
  return white;
}
