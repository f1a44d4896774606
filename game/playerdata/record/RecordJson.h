#pragma once

#include <stdexcept>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/playerdata/record/RecordLayout.h"

// Turns records that have a Layout, and the numbers, texts, lists and maps in them, into JSON and back. Slow to
// compile: include it from .cpp files only.
namespace RecordJson {

using Json = nlohmann::ordered_json;

// The reading of a value throws this, or one of the JSON library's errors, when the value has another shape.
inline void Require(bool holds, const std::string& problem) {
  if (!holds) throw std::runtime_error(problem);
}

template <class T>
struct Codec {
  static Json Write(const T& record) {
    Json object = Json::object();
    Layout<T>::Fields(record, [&]<class F>(const char* name, const F& value) {
      if (!IsLeftOut<T>(name, value)) object[name] = Codec<F>::Write(value);
    });
    return object;
  }

  static T Read(const Json& object) {
    Require(object.is_object(), "expected an object");
    T record;
    Layout<T>::Fields(record, [&]<class F>(const char* name, F& value) {
      const auto found = object.find(name);
      if (found != object.end() && !found->is_null()) {
        value = Codec<F>::Read(*found);
      } else {
        Require(std::is_base_of_v<OptionalFields, Layout<T>>, std::string(name) + " is missing");
      }
    });
    return record;
  }
};

template <class T>
  requires std::is_arithmetic_v<T> || std::same_as<T, std::string>
struct Codec<T> {
  static Json Write(const T& value) { return value; }

  static T Read(const Json& value) {
    if constexpr (std::same_as<T, int>) {
      const double number = value.get<double>();
      Require(number == std::trunc(number) && number >= INT32_MIN && number <= INT32_MAX, "expected a whole number");
      return static_cast<int>(number);
    } else {
      return value.get<T>();
    }
  }
};

template <class T>
struct Codec<std::map<std::string, T>> {
  static Json Write(const std::map<std::string, T>& map) {
    Json object = Json::object();
    for (const auto& [key, value] : map) object[key] = Codec<T>::Write(value);
    return object;
  }

  static std::map<std::string, T> Read(const Json& object) {
    Require(object.is_object(), "expected an object");
    std::map<std::string, T> map;
    for (const auto& item : object.items()) map[item.key()] = Codec<T>::Read(item.value());
    return map;
  }
};

template <class T>
struct Codec<std::vector<T>> {
  static Json Write(const std::vector<T>& list) {
    Json array = Json::array();
    for (const T& entry : list) array.push_back(Codec<T>::Write(entry));
    return array;
  }

  static std::vector<T> Read(const Json& array) {
    Require(array.is_array(), "expected a list");
    std::vector<T> list;
    for (const Json& entry : array) list.push_back(Codec<T>::Read(entry));
    return list;
  }
};

// Copying a value recurses through it, so a text from outside may not be nested at will.
inline Json Parse(const std::string& text) {
  constexpr int kMostDepth = 16;
  return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
    Require(depth <= kMostDepth, "nested too deep");
    return true;
  });
}

// A damaged save can hold a text that is not UTF-8; it goes out with replacement marks.
template <class T>
std::string ToText(const T& value) {
  return Codec<T>::Write(value).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace RecordJson
