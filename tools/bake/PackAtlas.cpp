// pack-atlas ART PICTURES OUT
//
// Packs the baked picture of every SVG under ART into the pages of OUT, and describes them in OUT/atlas.json. Sprites
// of one folder stay together, so a scene needs few pages.

#include <algorithm>
#include <array>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>
#include <stb_image.h>
#include <stb_image_write.h>
#include <stb_rect_pack.h>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Halving and the packer both take pages to be square, and halving needs this to be even.
constexpr int kPageSize = 2048;
// Each sprite's edge is repeated this far around it, so that the page's smaller copies never blend in a neighbour.
constexpr int kRim = 4;

// The width and height are those of the baked picture in pixels, while the entry carries the size
// from the SVG. The two may differ.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;
  Json entry;

  // The place that it takes on a page, in steps of the rim.
  static int Padded(int length) { return (length + 3 * kRim - 1) / kRim * kRim; }
};

// The numbers in one attribute of an SVG's root element, or `fallback`, which also says how many there must be.
std::vector<float> Numbers(const std::string& root, const std::string& name, std::vector<float> fallback) {
  // The leading space keeps "width" from matching inside "stroke-width". The 3 added below skips
  // that space, the equals sign and the opening quote.
  const size_t start = root.find(' ' + name + "=\"");
  if (start == std::string::npos) return fallback;
  std::istringstream text(root.substr(start + name.size() + 3));
  for (float& number : fallback) {
    if (!(text >> number)) throw std::runtime_error(name + " needs " + std::to_string(fallback.size()) + " numbers");
  }
  return fallback;
}

Json Describe(const fs::path& source, const std::string& name) {
  std::string root;
  // Reads up to each '>' in turn until a piece holds "<svg", which passes over a declaration
  // before it. Line breaks then become spaces, so that an attribute at the start of a line is
  // still found by its leading space.
  for (std::ifstream file(source); root.find("<svg") == std::string::npos && file;) std::getline(file, root, '>');
  std::ranges::replace(root, '\n', ' ');
  const float width = Numbers(root, "width", {0})[0], height = Numbers(root, "height", {0})[0];
  // A missing attribute counts as 0 and is refused here, before the divisions below.
  if (width <= 0 || height <= 0) throw std::runtime_error("the root element needs a width and a height");
  const auto pivot = Numbers(root, "data-pivot", {width / 2, height / 2});
  const auto slice = Numbers(root, "data-slice", {0, 0, 0, 0});
  // The pivot becomes a fraction with y pointing up: 10 from the top of a height of 40 gives 0.75.
  // The slice numbers are regrouped to match, so 1 2 3 4 gives a borderMin of 1, 4 and a borderMax
  // of 3, 2.
  return {{"name", name},
          {"size", {width, height}},
          {"pivot", {pivot[0] / width, 1 - pivot[1] / height}},
          {"borderMin", {slice[0], slice[3]}},
          {"borderMax", {slice[2], slice[1]}}};
}

Picture Load(const fs::path& source, const fs::path& baked, const std::string& name) {
  Picture picture{.entry = Describe(source, name)};
  // Asking for 4 channels makes stb_image deliver RGBA whatever the file holds. The pointer's
  // deleter frees the buffer on every way out.
  const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
      stbi_load(baked.c_str(), &picture.width, &picture.height, nullptr, 4), stbi_image_free);
  if (!bytes) throw std::runtime_error("it has not been baked");
  // Padding adds two rims and rounds up to a multiple of 4, so 10 becomes 20. The longest side
  // that still fits a page is 2040, which becomes 2048. Packing relies on this check to finish.
  if (Picture::Padded(std::max(picture.width, picture.height)) > kPageSize) {
    throw std::runtime_error("it is larger than an atlas page; lower its data-scale");
  }
  picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
  // Premultiplied, so that filtering leaves no fringe.
  for (size_t i = 0; i < picture.pixels.size(); ++i) {
    const stbi_uc* in = bytes.get() + 4 * i;
    const uint32_t a = in[3];
    // Red goes into the lowest byte and alpha into the highest. A channel of 200 at alpha 128 is
    // stored as 100.
    picture.pixels[i] = in[0] * a / 255 | in[1] * a / 255 << 8 | in[2] * a / 255 << 16 | a << 24;
  }
  return picture;
}

std::vector<uint32_t> Halved(const std::vector<uint32_t>& page) {
  std::vector<uint32_t> half(page.size() / 4);
  for (size_t i = 0; i < half.size(); ++i) {
    // Points at the upper left of the 2x2 block behind pixel i. For i = 1025, row 1 and column 1
    // of the half page, that is 1 * 2 * 2048 + 2 = 4098.
    const uint32_t* in = &page[i / (kPageSize / 2) * 2 * kPageSize + i % (kPageSize / 2) * 2];
    for (int shift = 0; shift < 32; shift += 8) {
      const auto channel = [&](int offset) { return in[offset] >> shift & 0xFF; };
      // Adding 2 before dividing by 4 rounds to the nearest value: 1, 2, 2, 2 sum to 7 and give 2.
      // Averaging colours this way is right because they are premultiplied.
      half[i] |= (channel(0) + channel(1) + channel(kPageSize) + channel(kPageSize + 1) + 2) / 4 << shift;
    }
  }
  return half;
}

void Save(const fs::path& file, const std::vector<uint32_t>& pixels, int size) {
  // The picture is written under a draft name and then renamed, so a failed write leaves nothing
  // under the final name. Page::Write depends on this, as it takes an existing file to be
  // finished.
  const fs::path draft = file.string() + ".new";
  if (stbi_write_png(draft.c_str(), size, size, 4, pixels.data(), 0) == 0) {
    throw std::runtime_error(draft.string() + ": cannot be written");
  }
  fs::rename(draft, file);
}

// One atlas page with its packer, its pixels and the entries of its sprites. The packer keeps
// pointers into this object's own nodes, so a page must stay where it was built.
class Page {
 public:
  Page() { stbrp_init_target(&packer_, kPageSize, kPageSize, nodes_.data(), kPageSize); }

  bool TryAdd(const Picture& picture) {
    stbrp_rect place{};
    place.w = Picture::Padded(picture.width);
    place.h = Picture::Padded(picture.height);
    // Rectangles are placed one at a time. A refusal returns before any pixel or entry is touched,
    // so the caller can try the picture on another page.
    if (stbrp_pack_rects(&packer_, &place, 1) == 0) return false;
    // Clamping repeats the first and last rows into the rim. A picture 10 high takes 20 rows: 0 to
    // 4 copy its row 0, and 13 to 19 copy its row 9. The two fills below do the same for the
    // columns.
    for (int y = 0; y < place.h; ++y) {
      const uint32_t* in =
          &picture.pixels[static_cast<size_t>(std::clamp(y - kRim, 0, picture.height - 1)) * picture.width];
      uint32_t* out = &pixels_[static_cast<size_t>(place.y + y) * kPageSize + place.x];
      std::fill_n(out, kRim, in[0]);
      std::fill(std::copy_n(in, picture.width, out + kRim), out + place.w, in[picture.width - 1]);
    }
    sprites.push_back(picture.entry);
    // The position skips the rim and names the sprite's first real pixel.
    sprites.back()["at"] = {place.x + kRim, place.y + kRim};
    sprites.back()["pixels"] = {picture.width, picture.height};
    return true;
  }

  // Writes NAME.png and NAME-half.png. The name comes from the content, so a page that has not changed is not
  // compressed again.
  std::string Write(const fs::path& folder) const {
    const std::string_view bytes(reinterpret_cast<const char*>(pixels_.data()), pixels_.size() * 4);
    const std::string name = "page-" + std::to_string(std::hash<std::string_view>()(bytes));
    // Both files are checked, since a run that stopped between the two saves leaves just one of
    // them.
    if (!fs::exists(folder / (name + ".png")) || !fs::exists(folder / (name + "-half.png"))) {
      Save(folder / (name + "-half.png"), Halved(pixels_), kPageSize / 2);
      Save(folder / (name + ".png"), pixels_, kPageSize);
    }
    return name;
  }

  Json sprites = Json::array();

 private:
  stbrp_context packer_{};
  std::array<stbrp_node, kPageSize> nodes_{};
  std::vector<uint32_t> pixels_ = std::vector<uint32_t>(size_t{kPageSize} * kPageSize);
};

using Folder = std::vector<Picture>;

// Folders of small sprites first, as those are the ones that every screen mixes.
std::vector<Folder> LoadFolders(const fs::path& art, const fs::path& baked) {
  // Pictures are grouped by the first part of their path under the art folder, so ui/icons/a.svg
  // belongs to "ui" along with everything deeper.
  std::map<std::string, Folder> byName;
  for (const auto& file : fs::recursive_directory_iterator(art)) {
    if (file.path().extension() != ".svg") continue;
    const fs::path name = file.path().lexically_relative(art).replace_extension();
    try {
      byName[*name.begin()].push_back(Load(file.path(), baked / (name.string() + ".png"), name));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(file.path().string() + ": " + error.what());
    }
  }
  std::vector<Folder> folders;
  for (auto& [name, folder] : byName) {
    // Tallest first, then by name, so the result does not depend on the order in which the
    // directory is listed.
    std::ranges::sort(folder, {}, [](const Picture& each) { return std::pair(-each.height, each.entry["name"]); });
    folders.push_back(std::move(folder));
  }
  // A folder is judged by the picture a quarter of the way down its height order, the third
  // tallest of eight. Folders that tie stay in name order.
  std::ranges::stable_sort(folders, {}, [](const Folder& folder) { return folder[folder.size() / 4].pixels.size(); });
  return folders;
}

void Pack(const fs::path& art, const fs::path& baked, const fs::path& out) {
  // A deque adds pages at its end without moving the earlier ones, whose packers point into
  // themselves.
  std::deque<Page> pages(1);
  for (const Folder& folder : LoadFolders(art, baked)) {
    // A folder may begin on the page where the one before it ended, but on none earlier. Every
    // picture starts its search from here again, so later, smaller ones can fill gaps.
    const size_t first = pages.size() - 1;
    for (const Picture& picture : folder) {
      for (size_t page = first; !pages[page].TryAdd(picture);) {
        if (++page == pages.size()) pages.emplace_back();
      }
    }
  }

  fs::create_directories(out);
  // This is a global that the writing threads read, so it is set before they start.
  stbi_write_force_png_filter = 1;  // trying all five takes far longer and saves little
  std::vector<std::future<std::string>> writes;
  // Pages are complete by now and are only read by the threads. An exception in a write comes out
  // of get() below.
  for (const Page& page : pages) writes.push_back(std::async(std::launch::async, &Page::Write, &page, out));
  Json index;
  for (size_t i = 0; i < pages.size(); ++i) {
    const std::string name = "art/" + writes[i].get();
    index.push_back({{"picture", name + ".png"}, {"half", name + "-half.png"}, {"sprites", pages[i].sprites}});
  }
  const std::string text = index.dump();
  // Runs after all writes have ended. Whatever the new index does not mention goes, including
  // pages of earlier runs and leftover drafts.
  for (const auto& old : fs::directory_iterator(out)) {
    if (text.find(old.path().filename()) == std::string::npos) fs::remove(old);
  }
  if (!(std::ofstream(out / "atlas.json") << text)) throw std::runtime_error("atlas.json: cannot be written");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (argc != 4) throw std::runtime_error("usage: pack-atlas ART PICTURES OUT");
    Pack(argv[1], argv[2], argv[3]);
    return 0;
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
