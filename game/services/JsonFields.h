#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// Lenient reading of what an outside service sends: whatever is not as expected is simply not there.

inline nlohmann::json ParseAnswer(const std::string& text) { return nlohmann::json::parse(text, nullptr, false); }

// A text, or a whole number as text.
inline std::optional<std::string> TextField(const nlohmann::json& object, const char* key) {
  const auto field = object.find(key);
  if (field == object.end()) return std::nullopt;
  if (field->is_string()) return field->get<std::string>();
  return field->is_number_integer() ? std::optional(field->dump()) : std::nullopt;
}
