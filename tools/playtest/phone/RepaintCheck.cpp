#include "tools/playtest/phone/RepaintCheck.h"

#include <cstring>
#include <functional>
#include <optional>

#include <fmt/format.h>

#include "backends/desktop/Picture.h"
#include "backends/desktop/Renderer.h"
#include "backends/desktop/Window.h"
#include "engine/core/Runtime.h"
#include "engine/render/Atlas.h"
#include "engine/render/FindCovers.h"
#include "engine/scene/Scenes.h"

namespace {

// Whether the frame that shows `next` after `shown` paints every pixel afresh, whatever its quads.
bool ChangesEveryPixel(const DrawList& shown, glm::ivec2 shownPixels, const DrawList& next, glm::ivec2 pixels) {
  return pixels != shownPixels || next.view != shown.view || next.colorMatrix != shown.colorMatrix ||
         next.glyphAtlas != shown.glyphAtlas;
}

std::string Where(const RepaintFindings& found, double seconds) {
  return fmt::format("frame {} at {:.2f} s in {}", found.frames, seconds, Scenes::ActiveName());
}

void Count(RepaintFindings& found, int64_t wrong, double seconds, const std::string& what) {
  if (wrong == 0) return;
  if (found.wrongFrames++ == 0) found.firstWrong = Where(found, seconds) + what;
  found.wrong += wrong;
}

// Whether a quad of one list is a quad of another, to the byte, with the same stencil. Most quads are where they were,
// and each is compared with the one of the same index only once.
class SameQuad {
 public:
  SameQuad(const DrawList& before, const DrawList& now)
      : before_(before), now_(now), stencilsBefore_(StencilsOf(before)), stencilsNow_(StencilsOf(now)) {
    for (uint32_t quad = 0; quad < stencilsNow_.size(); ++quad) {
      sameIndex_.push_back(quad < stencilsBefore_.size() && Compare(quad, quad));
    }
  }

  bool operator()(uint32_t before, uint32_t now) const {
    return before == now ? sameIndex_[now] : Compare(before, now);
  }

 private:
  static std::vector<DrawList::Stencil> StencilsOf(const DrawList& list) {
    std::vector<DrawList::Stencil> stencils(list.vertices.size() / 4);
    for (const DrawList::Batch& batch : list.batches) {
      std::fill_n(stencils.begin() + batch.firstQuad, batch.quadCount, batch.stencil);
    }
    return stencils;
  }

  bool Compare(uint32_t before, uint32_t now) const {
    const auto bytes = [](const DrawList& list, uint32_t quad) {
      return std::as_bytes(std::span(list.vertices).subspan(size_t{quad} * 4, 4));
    };
    return stencilsBefore_[before] == stencilsNow_[now] &&
           std::memcmp(bytes(before_, before).data(), bytes(now_, now).data(), bytes(now_, now).size()) == 0;
  }

  const DrawList &before_, &now_;
  std::vector<DrawList::Stencil> stencilsBefore_, stencilsNow_;
  std::vector<bool> sameIndex_;
};

// The tiles of each list, compared quad by quad: every word of each corner, and the batch's stencil.
class TileWatch final : public RepaintWatch {
 public:
  void Frame(double seconds) override {
    next_.Capture();
    const glm::ivec2 pixels = Camera::Main().screenSize;
    if (next_ == shown_ && pixels == pixels_ && !tiles_.empty()) return;
    if (!covers_) covers_ = std::make_unique<SoftwareCovers>();
    std::swap(shown_, next_);
    std::swap(tiles_, before_);
    const glm::ivec2 pixelsBefore = std::exchange(pixels_, pixels);
    const std::vector<PixelRect> covers = (*covers_)(shown_, pixels);
    const std::vector<PixelRect> region = region_.Next(shown_, pixels, covers);
    RepaintRegion::TileQuads(shown_, pixels, covers, tiles_);
    ++found_.frames;
    if (RepaintRegion::Share(region, pixels) < 1) ++found_.partFrames;
    const bool isWhole = before_.empty() || ChangesEveryPixel(next_, pixelsBefore, shown_, pixels);
    CountMissed(region, isWhole ? std::nullopt : std::optional<SameQuad>(std::in_place, next_, shown_), seconds);
  }

  void Restart() override {
    region_ = {};
    tiles_.clear();
  }

 private:
  // The tiles whose quads differ, all of them where the frame changes every pixel, that the region leaves out.
  void CountMissed(const std::vector<PixelRect>& region, const std::optional<SameQuad>& sameQuad, double seconds) {
    constexpr int kTile = RepaintRegion::kTileSize;
    const int across = (pixels_.x + kTile - 1) / kTile;
    int64_t missed = 0;
    std::string first;
    for (size_t tile = 0; tile < tiles_.size(); ++tile) {
      if (sameQuad && std::ranges::equal(before_[tile], tiles_[tile], std::ref(*sameQuad))) continue;
      const glm::ivec2 at(static_cast<int>(tile % static_cast<size_t>(across)),
                          static_cast<int>(tile / static_cast<size_t>(across)));
      const PixelRect rect{at * kTile, glm::min((at + 1) * kTile, pixels_)};
      if (std::ranges::any_of(region, [&](const PixelRect& part) { return part.Contains(rect); })) continue;
      if (missed++ == 0) first = fmt::format(", first the tile at ({}, {}) px", rect.min.x, rect.min.y);
    }
    Count(found_, missed, seconds, first);
  }

  std::unique_ptr<SoftwareCovers> covers_;
  RepaintRegion region_;
  DrawList shown_, next_;
  glm::ivec2 pixels_{0};
  std::vector<std::vector<uint32_t>> tiles_, before_;
};

// Paints each frame twice with the real renderer: whole, drawing every quad the plain way, and only where its list
// differs from the picture kept from the frame before, leaving out what cannot show, as the program does.
class PictureWatch final : public RepaintWatch {
 public:
  void Frame(double seconds) override {
    next_.Capture();
    const glm::ivec2 pixels = Camera::Main().screenSize;
    if (next_ == shown_ && pixels == pixels_ && kept_) return;
    std::swap(shown_, next_);
    pixels_ = pixels;
    Ready(pixels);
    const std::vector<PixelRect> region = region_.Next(shown_, pixels, kept_->Covers(shown_, pixels));
    whole_->Draw(shown_, pixels);
    const Picture expected = Renderer::ReadBack(pixels);
    kept_->Draw(shown_, pixels, region);
    seen_ = Renderer::ReadBack(pixels);
    ++found_.frames;
    if (RepaintRegion::Share(region, pixels) < 1) ++found_.partFrames;

    int64_t wrong = 0;
    for (size_t pixel = 0; pixel < seen_.bytes.size(); pixel += 4) {
      if (std::memcmp(&seen_.bytes[pixel], &expected.bytes[pixel], 4) != 0) ++wrong;
    }
    Count(found_, wrong, seconds, "");
  }

  // Both renderers are made again, as by a new program.
  void Restart() override {
    kept_.reset();
    whole_.reset();
    region_ = {};
  }

  const Picture* Shown() override { return kept_ ? &seen_ : nullptr; }

 private:
  // A window at least as large as the picture, in which both renderers draw.
  void Ready(glm::ivec2 pixels) {
    if (!window_ || glm::any(glm::greaterThan(pixels, window_->Pixels()))) {
      Restart();
      window_.reset();
      window_ = std::make_unique<Window>(pixels);
    }
    if (!kept_) {
      whole_ = std::make_unique<Renderer>(Renderer::Keeper::OwnFramebuffer, Renderer::Drawing::Everything);
      kept_ = std::make_unique<Renderer>();
    }
  }

  // Declared first, so that the renderers go before their window.
  std::unique_ptr<Window> window_;
  std::unique_ptr<Renderer> whole_, kept_;
  RepaintRegion region_;
  DrawList shown_, next_;
  glm::ivec2 pixels_{0};
  Picture seen_;
};

}  // namespace

std::string RepaintFindings::Fault(RepaintCheck check) const {
  if (wrongFrames == 0) return "";
  return fmt::format("{} of {} frames differ from a whole repaint, {} {} in all; the first is {}", wrongFrames, frames,
                     wrong, check == RepaintCheck::Tiles ? "tiles left unpainted" : "pixels", firstWrong);
}

std::string RepaintFindings::JsonFields(RepaintCheck check) const {
  if (check == RepaintCheck::None) return "";
  return fmt::format(R"(, "repaint_frames": {}, "repaint_wrong_frames": {}, "repaint_wrong_{}": {})", frames,
                     wrongFrames, check == RepaintCheck::Tiles ? "tiles" : "pixels", wrong);
}

SoftwareCovers::SoftwareCovers() {
  const auto read = [this] {
    const Atlas& atlas = PerRun<Atlas>();
    for (int page = 0; page < atlas.PageCount(); ++page) pages_.emplace_back(Picture::Load(atlas.PageAt(page).half));
  };
  if (Runtime::Exists()) {
    read();
    return;
  }
  const Runtime reading({});
  read();
}

std::vector<PixelRect> SoftwareCovers::operator()(const DrawList& list, glm::ivec2 pixels) const {
  return FindCovers(list, pixels, [this](int page, const Rect& uv) { return pages_.at(page).OpaqueInside(uv); });
}

std::unique_ptr<RepaintWatch> RepaintWatch::Make(RepaintCheck check) {
  switch (check) {
    case RepaintCheck::Tiles:
      return std::make_unique<TileWatch>();
    case RepaintCheck::Pictures:
      return std::make_unique<PictureWatch>();
    default:
      return nullptr;
  }
}
