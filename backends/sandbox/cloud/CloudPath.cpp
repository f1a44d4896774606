/*
 * Splits a cloud path into a record's name and the names inside it, then walks those names through
 * the record's JSON to read or change one node. Both walks use ChildOf, which makes what is
 * missing on its way.
 */
#include "backends/sandbox/cloud/CloudPath.h"

#include <algorithm>
#include <sstream>

#include "backends/sandbox/core/Json.h"
#include "platform/CloudDatabase.h"

namespace {

// Four digits at most, so an index ends at 9999 and bounds how far an array can be filled up.
std::optional<size_t> ListIndex(const std::string& name) {
  constexpr size_t kMostDigits = 4;
  const bool isNumber = name.size() <= kMostDigits && name.find_first_not_of("0123456789") == std::string::npos;
  return isNumber ? std::optional(std::stoul(name)) : std::nullopt;
}

Json& ChildOf(Json& node, const std::string& name) {
  // A null node becomes an array, and a short one is filled with nulls: index 2 in an empty node
  // gives three elements. An object keeps the number as a key.
  if (const auto index = ListIndex(name); index && (node.is_array() || node.is_null())) return node[*index];
  // A plain value in the way, or an array asked for a name, is replaced and its content lost.
  if (!node.is_object()) node = Json::object();
  return node[name];
}

}  // namespace

std::optional<CloudPath> CloudPath::Parse(const std::string& path) {
  std::vector<std::string> names;
  std::istringstream stream(path);
  for (std::string name; std::getline(stream, name, '/');) names.push_back(name);
  if (names.size() < 2 || !std::ranges::all_of(names, IsPathSegment)) return std::nullopt;
  return CloudPath{names[0], names[1], {names.begin() + 2, names.end()}};
}

Json CloudPath::ValueIn(const Json& record) const {
  // ChildOf changes what it walks through, so the walk is done on a copy and the record stays as
  // it was.
  Json copy = record;
  Json* node = &copy;
  for (const std::string& name : inside) node = &ChildOf(*node, name);
  return *node;
}

void CloudPath::SetIn(Json& record, const Json& value) const {
  Json* parent = nullptr;
  Json* node = &record;
  for (const std::string& name : inside) {
    parent = node;
    node = &ChildOf(*node, name);
  }
  *node = value;
  // Only an object's key is erased. An array element stays as null, so those behind it keep their
  // index.
  if (value.is_null() && parent && parent->is_object()) parent->erase(inside.back());
}
