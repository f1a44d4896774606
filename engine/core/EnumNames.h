#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The names of any `enum class` whose values run 0, 1, 2, ... without a gap, read from the compiler's own spelling.

namespace detail {

inline constexpr size_t kMostEnumValues = 48;

template <auto Value>
constexpr std::string_view SpellEnum() {
  std::string_view text = __PRETTY_FUNCTION__;  // "... [Value = Food::Meat]", or "(Food)9]" past the last value
  text.remove_suffix(1);
  text.remove_prefix(text.find_last_of(":)") + 1);
  return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

template <class E>
inline constexpr auto kEnumNames = []<size_t... I>(std::index_sequence<I...>) {
  return std::array{SpellEnum<static_cast<E>(I)>()...};
}(std::make_index_sequence<kMostEnumValues>());

[[noreturn]] void ThrowOutOfRange(std::string_view argument, int value);

}  // namespace detail

template <class E>
constexpr int EnumCount() {
  static_assert(detail::kEnumNames<E>.back().empty(), "raise kMostEnumValues");
  int count = 0;
  while (!detail::kEnumNames<E>[count].empty()) ++count;
  return count;
}

template <class E>
constexpr auto EnumValues() {
  std::array<E, EnumCount<E>()> values;
  for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
  return values;
}

// A value without a name gives its number.
template <class E>
std::string EnumName(E value) {
  const int index = static_cast<int>(value);
  return index >= 0 && index < EnumCount<E>() ? std::string(detail::kEnumNames<E>[index]) : std::to_string(index);
}

template <class E>
std::optional<E> ParseEnum(std::string_view name) {
  for (E value : EnumValues<E>()) {
    if (detail::kEnumNames<E>[static_cast<size_t>(value)] == name) return value;
  }
  return std::nullopt;
}

// The value as an index into a table that has one entry for each.
template <class E>
constexpr size_t Index(E value) {
  return static_cast<size_t>(value);
}

// For the end of a switch that met a value it does not know. Throws std::out_of_range.
template <class E>
[[noreturn]] void ThrowOutOfRange(std::string_view argument, E value) {
  detail::ThrowOutOfRange(argument, static_cast<int>(value));
}
