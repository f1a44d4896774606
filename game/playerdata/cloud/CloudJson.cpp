#include "game/playerdata/cloud/CloudJson.h"

#include <algorithm>
#include <array>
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
// nulls in it. This makes a list of it again, with null in each gap.
Json AsList(const Json& node) {
  if (node.is_array()) return node;
  RecordJson::Require(node.is_object(), "expected a list");
  Json list = Json::array();
  for (const auto& item : node.items()) {
    const std::optional<size_t> index = AsIndex(item.key());
    RecordJson::Require(index && *index < kMostListEntries, "expected a list");
    list[*index] = item.value();
  }
  return list;
}

// Makes a list of each list node below `node`, with an unset entry in each gap.
template <class T>
void RestoreLists(Json& node, const T& sample) {
  if constexpr (HasLayout<T>) {
    Layout<T>::Fields(sample, [&](const char* name, const auto& field) {
      if (node.contains(name)) RestoreLists(node[name], field);
    });
  } else if constexpr (kIsList<T>) {
    if (!node.is_structured()) return;
    node = AsList(node);
    const typename T::value_type unset{};
    for (Json& entry : node) {
      if (entry.is_null()) entry = RecordJson::Codec<typename T::value_type>::Write(unset);
      RestoreLists(entry, unset);
    }
  }
}

using CloudJson::Unread;

// How a list of the player's record stands for what it holds: by the place of each entry (a kind of power-up or
// support, a level), as one value (the quest, [questID, value]), or each entry for itself (products, tip boxes,
// events, trophies, timers, the marks of purchases and of changes).
enum class ListKind { ByPlace, OneValue, Things };

ListKind KindOf(std::string_view field) {
  constexpr std::array<std::string_view, 3> kByPlace{"powerUpAmounts", "supportAmounts", "userLevelScore"};
  if (std::ranges::count(kByPlace, field) > 0) return ListKind::ByPlace;
  return field == "quest" ? ListKind::OneValue : ListKind::Things;
}

// `node` read as a T; none when it cannot be.
template <class T>
std::optional<T> ReadPiece(Json node) {
  try {
    RestoreLists(node, T());
    return RecordJson::Codec<T>::Read(node);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// An entry that cannot be read keeps its place, unset, in a list counted by place, and is left out of any other.
template <class T>
bool ReadEntries(const std::string& field, const Json& node, std::vector<T>& list, std::vector<Unread>& unread) {
  Json entries;
  try {
    entries = AsList(node);
  } catch (const std::exception&) {
    return false;
  }
  list.clear();
  for (size_t index = 0; index < entries.size(); ++index) {
    std::optional<T> entry = entries[index].is_null() ? std::optional(T()) : ReadPiece<T>(entries[index]);
    if (!entry) unread.push_back({field, index});
    if (entry || KindOf(field) == ListKind::ByPlace) list.push_back(entry ? std::move(*entry) : T());
  }
  return true;
}

template <class T>
void ReadField(const std::string& field, const Json& node, T& value, std::vector<Unread>& unread) {
  if (std::optional<T> read = ReadPiece<T>(node)) {
    value = std::move(*read);
    return;
  }
  if constexpr (kIsList<T>) {
    if (KindOf(field) != ListKind::OneValue && ReadEntries(field, node, value, unread)) return;
  }
  unread.push_back({field, std::nullopt});
}

std::string Names(const std::vector<Unread>& unread) {
  std::string names;
  for (const Unread& piece : unread) {
    if (!names.empty()) names += ", ";
    names += piece.entry ? piece.field + "/" + std::to_string(*piece.entry) : piece.field;
  }
  return names;
}

// What tells an entry that stands for itself from the others of its list.
int KeyOf(int tipBox) { return tipBox; }
std::string_view KeyOf(const std::string& text) { return text; }
const std::string& KeyOf(const EventScoreList& event) { return event.eventName; }
std::optional<int> KeyOf(const CapsuleList<int>& trophy) {
  return trophy.data.empty() ? std::nullopt : std::optional(trophy.data[0]);
}
int KeyOf(const FreeTipBoxInfo& box) { return box.type; }

template <class T>
void AddLacking(std::vector<T>& list, const std::vector<T>& phones) {
  for (const T& entry : phones) {
    if (std::ranges::none_of(list, [&](const T& each) { return KeyOf(each) == KeyOf(entry); })) list.push_back(entry);
  }
}

template <class T>
void TakePlace(size_t place, std::vector<T>& list, const std::vector<T>& phones) {
  if (place < list.size() && place < phones.size()) list[place] = phones[place];
}

template <class T>
void TakePhonesPiece(const Unread& piece, T& value, const T& phones) {
  if constexpr (kIsList<T>) {
    switch (KindOf(piece.field)) {
      case ListKind::Things:
        return AddLacking(value, phones);  // what the changes added stays beside the phone's
      case ListKind::ByPlace:
        if (piece.entry) return TakePlace(*piece.entry, value, phones);
        break;
      case ListKind::OneValue:
        break;
    }
  }
  value = phones;
}

template <class F>
const F& FieldOf(const UserFirebaseDatabase& record, std::string_view wanted) {
  const F* found = nullptr;
  Layout<UserFirebaseDatabase>::Fields(record, [&]<class G>(const char* name, const G& value) {
    if constexpr (std::same_as<F, G>) {
      if (name == wanted) found = &value;
    }
  });
  return *found;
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

std::optional<CloudJson::ReadRecord> CloudJson::ReadEachField(const std::string& text) {
  ReadRecord read;
  try {
    const Json root = RecordJson::Parse(text);
    RecordJson::Require(root.is_object(), "expected an object");
    Layout<UserFirebaseDatabase>::Fields(read.record, [&](const char* name, auto& value) {
      const auto found = root.find(name);
      if (found != root.end() && !found->is_null()) ReadField(name, *found, value, read.unread);
    });
  } catch (const std::exception& error) {
    Log::Error("FAIL => Cloud record cannot be decoded: {}", error.what());
    return std::nullopt;
  }
  if (!read.unread.empty()) {
    Log::Warning("Warning => Cloud record => These cannot be read and take the phone's values: {}", Names(read.unread));
  }
  return read;
}

void CloudJson::TakePhonesValues(UserFirebaseDatabase& record, const UserFirebaseDatabase& phones,
                                 const std::vector<Unread>& unread) {
  Layout<UserFirebaseDatabase>::Fields(record, [&]<class F>(const char* name, F& value) {
    for (const Unread& piece : unread) {
      if (piece.field == name) TakePhonesPiece(piece, value, FieldOf<F>(phones, name));
    }
  });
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
