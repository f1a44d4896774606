#pragma once

#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

// Reads the text of a remote configuration value as a T. A text that is not one throws.
namespace ExtensionMethodsForRemote {

// Anything: a record, a list or a dictionary.
template <class T>
T JsonValueN(std::string_view text) {
  return nlohmann::json::parse(text).get<T>();
}

// One record of named fields.
template <class T>
T JsonValue(std::string_view text) {
  const auto value = nlohmann::json::parse(text);
  if (!value.is_object()) throw std::invalid_argument("expected a record");
  return value.get<T>();
}

}  // namespace ExtensionMethodsForRemote
