#include "game/playerdata/cloud/CloudJson.h"

#include <charconv>
#include <ranges>

#include "engine/core/Log.h"
#include "game/playerdata/record/RecordJson.h"

namespace {

using RecordJson::Json;

constexpr size_t kMostListEntries = 2000;

std::optional<size_t> AsIndex(const std::string& key) {
  size_t index = 0;
  const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), index);
  return error == std::errc() && end == key.data() + key.size() ? std::optional(index) : std::nullopt;
}

// The database knows no lists, only children named by their index; so a list with gaps comes back as an object, or with
// nulls in it. This makes a list of it again, with an unset entry in each gap.
template <class T>
void RestoreLists(Json& node, const T& sample) {
  if constexpr (HasLayout<T>) {
    Layout<T>::Fields(sample, [&](const char* name, const auto& field) {
      if (node.contains(name)) RestoreLists(node[name], field);
    });
  } else if constexpr (kIsList<T>) {
    if (!node.is_structured()) return;
    const typename T::value_type unset{};
    Json list = Json::array();
    for (const auto& item : node.items()) {
      const std::optional<size_t> index = AsIndex(item.key());
      RecordJson::Require(index && *index < kMostListEntries, "expected a list");
      list[*index] = item.value();
    }
    for (Json& entry : list) {
      if (entry.is_null()) entry = RecordJson::Codec<typename T::value_type>::Write(unset);
      RestoreLists(entry, unset);
    }
    node = std::move(list);
  }
}

}  // namespace

template <class T>
std::string CloudJson::Write(const T& value) {
  return RecordJson::ToText(value);
}

template <class Record>
std::optional<Record> CloudJson::Read(const std::string& text) {
  try {
    Json root = RecordJson::Parse(text);
    RestoreLists(root, Record());
    return RecordJson::Codec<Record>::Read(root);
  } catch (const std::exception& error) {
    Log::Error("FAIL => Cloud record cannot be decoded: {}", error.what());
    return std::nullopt;
  }
}

namespace CloudJson {

template std::optional<UserFirebaseDatabase> Read(const std::string&);
template std::optional<UserFacebookFirebaseDatabase> Read(const std::string&);

template std::string Write(const UserFirebaseDatabase&);
template std::string Write(const UserFacebookFirebaseDatabase&);
template std::string Write(const int&);
template std::string Write(const std::string&);
template std::string Write(const EventScoreList&);
template std::string Write(const std::vector<int>&);
template std::string Write(const std::vector<EventScoreList>&);
template std::string Write(const std::vector<std::string>&);
template std::string Write(const std::vector<CapsuleList<int>>&);
template std::string Write(const std::vector<FreeTipBoxInfo>&);

}  // namespace CloudJson

std::string CloudJson::WithNode(const std::string& json, const std::string& path, const std::string& value) {
  Json whole = Json::parse(json);
  Json* node = &whole;
  for (const auto name : std::views::split(path, '/')) {
    const std::string key(name.begin(), name.end());
    const std::optional<size_t> index = AsIndex(key);
    node = index && node->is_array() ? &(*node)[*index] : &(*node)[key];
  }
  *node = Json::parse(value);
  return whole.dump();
}
