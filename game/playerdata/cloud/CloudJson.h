#pragma once

#include <optional>
#include <string>

// The JSON form of the records in the cloud database.
namespace CloudJson {

// For the two records and for the type of each of their fields.
template <class T>
std::string Write(const T& value);

// For the two records. A key that is absent leaves its field unset; a text of another shape is logged and gives none.
template <class Record>
std::optional<Record> Read(const std::string& text);

// `json` with the node at `path` below it (names joined by '/', a list's entries named by their index) set to `value`.
std::string WithNode(const std::string& json, const std::string& path, const std::string& value);

}  // namespace CloudJson
