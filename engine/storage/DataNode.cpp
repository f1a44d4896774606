/*
 * Parses JSON text into a tree and walks it through light nodes that can name their own position
 * in an error. The root Place owns the whole document; a child Place holds a pointer into that
 * document and a shared link to its parent, so a node kept by a caller keeps the tree alive.
 * Methods that read a value check its kind first and go through Fail on a mismatch, which builds
 * the path from those links.
 */
#include <charconv>
#include <utility>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/storage/Content.h"

using Json = nlohmann::ordered_json;

// A value, and the way back to the root that owns it. The path is only spelled out for an error.
struct DataNode::Place {
  std::shared_ptr<const Place> parent;
  // Points into the root's document, which must not change while nodes exist.
  const Json* value;
  std::string step;  // the file's name at the root, then "key" or "[2]"
  std::unique_ptr<Json> document;

  std::string Path() const {
    if (!parent) return step;
    // A parent without a parent is the root, so its child gets the colon: after the file's name,
    // orders, [2] and patience are joined by ": ", nothing and ".".
    return parent->Path() + (!parent->parent ? ": " : step.starts_with('[') ? "" : ".") + step;
  }
};

DataNode DataNode::Parse(std::string_view text, std::string fileName) {
  try {
    auto document = std::make_unique<Json>(Json::parse(text));
    // Taken before the move below; moving the unique_ptr leaves the Json at the same address.
    const Json* root = document.get();
    return DataNode(std::make_shared<Place>(nullptr, root, std::move(fileName), std::move(document)));
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();  // "[json.exception...] parse error at line 3, ..."
    throw ContentError(fmt::format("{}: {}", fileName, message.substr(message.find("] ") + 2)));
  }
}

void DataNode::Fail(const std::string& problem) const { throw ContentError(place_->Path() + ": " + problem); }

bool DataNode::Has(std::string_view key) const { return place_->value->contains(key); }

DataNode DataNode::operator[](std::string_view key) const {
  // On a value that is no object, find gives end(), so that too is reported as a missing key.
  const auto member = place_->value->find(key);
  if (member == place_->value->end()) Fail(fmt::format("\"{}\" is missing", key));
  return DataNode(std::make_shared<Place>(place_, &*member, std::string(key)));
}

std::vector<DataNode> DataNode::Items() const {
  if (!IsList()) Fail("expected a list");
  std::vector<DataNode> items;
  for (const Json& item : *place_->value) {
    // The size is read before the push, so it is this item's index.
    items.push_back(DataNode(std::make_shared<Place>(place_, &item, fmt::format("[{}]", items.size()))));
  }
  return items;
}

std::vector<std::string> DataNode::Keys() const {
  if (!place_->value->is_object()) Fail("expected an object");
  std::vector<std::string> keys;
  for (const auto& member : place_->value->items()) keys.push_back(member.key());
  return keys;
}

bool DataNode::IsText() const { return place_->value->is_string(); }

bool DataNode::IsList() const { return place_->value->is_array(); }

int DataNode::Int() const {
  const Json& value = *place_->value;
  // Compared as a double, so a 64-bit value cannot overflow abs. -2147483648 is refused too, as
  // its magnitude is one above INT32_MAX.
  if (!value.is_number_integer() || std::abs(value.get<double>()) > INT32_MAX) Fail("expected a whole number");
  return value.get<int>();
}

float DataNode::Float() const {
  if (!place_->value->is_number()) Fail("expected a number");
  return place_->value->get<float>();
}

bool DataNode::Bool() const {
  if (!place_->value->is_boolean()) Fail("expected true or false");
  return place_->value->get<bool>();
}

std::string DataNode::Text() const {
  if (!IsText()) Fail("expected a text");
  return place_->value->get<std::string>();
}

std::vector<std::string> DataNode::Texts() const {
  std::vector<std::string> texts;
  for (const DataNode& item : Items()) texts.push_back(item.Text());
  return texts;
}

Vec2 DataNode::Point() const {
  const auto items = Items();
  if (items.size() != 2) Fail("expected [x, y]");
  return {items[0].Float(), items[1].Float()};
}

Color DataNode::HexColor() const {
  const std::string text = Text();
  const char* end = text.data() + text.size();
  uint32_t rgb = 0;
  // from_chars has to reach the end: "#12345G" stops at the G and is refused.
  if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgb, 16).ptr != end) {
    Fail("expected a colour such as \"#FFB627\"");
  }
  return Color::Hex(rgb);
}
