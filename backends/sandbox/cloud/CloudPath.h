#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// A place in the cloud's tree. The tree is stored one record a document: "Users/42/coin" is the node "coin" of the
// record "Users/42".
struct CloudPath {
  // None for a path that does not lead into a record.
  static std::optional<CloudPath> Parse(const std::string& path);

  std::string DocumentName() const { return "cloud/" + table + '/' + owner; }
  // The node's value in its record; null when there is none.
  nlohmann::ordered_json ValueIn(const nlohmann::ordered_json& record) const;
  // Makes the nodes that lead to it. Null removes it.
  void SetIn(nlohmann::ordered_json& record, const nlohmann::ordered_json& value) const;

  std::string table, owner;
  std::vector<std::string> inside;
};
