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

}  // namespace CloudJson
