#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

// The index of the baked art, art/atlas.json. Reach it with PerRun<Atlas>().
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  // Not baked: a white disc of radius 1 around uv (0, 0), so flat shapes get smooth edges.
  static constexpr int kWhitePage = -2;

  // The content paths of a page's picture, and of the same at half the size.
  struct Page {
    std::string picture, half;
  };

  Atlas();

  const SpriteInfo& Find(std::string_view name) const;
  int PageCount() const { return static_cast<int>(pages_.size()); }
  const Page& PageAt(int page) const { return pages_.at(page); }

 private:
  std::map<std::string, SpriteInfo, std::less<>> sprites_;
  std::vector<Page> pages_;
};
