#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

// A content file is missing or malformed. The message is one line that names the file and the place.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value in a JSON content file that knows where it stands. Asking for what is not there throws a ContentError such
// as `levels/3-1.json: orders[2].patience: expected a whole number`.
class DataNode {
 public:
  static DataNode Parse(std::string_view text, std::string fileName);

  bool Has(std::string_view key) const;
  DataNode operator[](std::string_view key) const;
  std::vector<DataNode> Items() const;
  // In the file's order.
  std::vector<std::string> Keys() const;

  bool IsText() const;
  bool IsList() const;
  int Int() const;
  float Float() const;
  bool Bool() const;
  std::string Text() const;
  std::vector<std::string> Texts() const;
  Vec2 Point() const;      // [x, y]
  Color HexColor() const;  // "#RRGGBB"
  template <class E>
  E Enum() const {
    if (const auto value = ParseEnum<E>(Text())) return *value;
    Fail("unknown name \"" + Text() + '"');
  }

  // Members that may be left out.
  int Int(std::string_view key, int fallback) const { return Has(key) ? (*this)[key].Int() : fallback; }
  float Float(std::string_view key, float fallback) const { return Has(key) ? (*this)[key].Float() : fallback; }
  bool Bool(std::string_view key, bool fallback) const { return Has(key) ? (*this)[key].Bool() : fallback; }
  std::string Text(std::string_view key, const std::string& fallback) const {
    return Has(key) ? (*this)[key].Text() : fallback;
  }
  std::vector<DataNode> Items(std::string_view key) const {
    return Has(key) ? (*this)[key].Items() : std::vector<DataNode>();
  }

  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  struct Place;
  explicit DataNode(std::shared_ptr<const Place> place) : place_(std::move(place)) {}
  std::shared_ptr<const Place> place_;
};

// The baked content, by path from its root: "tables/quests.json".
namespace Content {

bool Exists(std::string_view path);
std::filesystem::path Locate(std::string_view path);
std::string Read(std::string_view path);
// Parsed once a run.
DataNode Load(std::string_view path);
// The paths of the files directly in a folder, sorted.
std::vector<std::string> List(std::string_view folder);

}  // namespace Content
