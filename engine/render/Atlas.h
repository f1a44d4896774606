#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

// The index of the baked art, art/atlas.json. Reach it with PerRun<Atlas>().
class Atlas {
 public:
  static constexpr int kPageSize = 2048;
  // Not baked: every backend draws this page as plain white.
  static constexpr int kWhitePage = -2;

  Atlas();

  const SpriteInfo& Find(std::string_view name) const;
  // The content path of a page's picture.
  const std::string& PagePath(int page) const { return pages_.at(page); }

 private:
  std::map<std::string, SpriteInfo, std::less<>> sprites_;
  std::vector<std::string> pages_;
};
