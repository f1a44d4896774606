#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

// Null for text that is not JSON.
inline Json ParseJson(std::string_view text) {
  Json value = Json::parse(text, nullptr, false);
  return value.is_discarded() ? Json() : value;
}

inline std::string JsonText(const Json& value, int indent = -1) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

// A text as it stands, anything else as JSON.
inline std::string PlainText(const Json& value) {
  return value.is_string() ? value.get<std::string>() : JsonText(value);
}
