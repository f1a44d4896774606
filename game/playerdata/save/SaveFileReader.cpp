#include "game/playerdata/save/NrbfGraph.h"
#include "game/playerdata/save/SaveFile.h"
#include "game/playerdata/save/StoredTypeName.h"

namespace {

using Nrbf::Graph;
using Nrbf::Require;
using Kind = Graph::Object::Kind;

template <class T>
const std::string& BareName() {
  static const std::string name = Graph::WithoutLibraries(StoredTypeName<T>());
  return name;
}

// Adds the class of T and of everything in it.
template <class T>
void CollectClasses(std::set<std::string>& names) {
  if constexpr (kIsList<T>) {
    names.insert(BareName<T>());
    CollectClasses<typename T::value_type>(names);
  } else if constexpr (HasLayout<T>) {
    names.insert(BareName<T>());
    const T sample;
    Layout<T>::Fields(sample, [&]<class F>(const char*, const F&) { CollectClasses<F>(names); });
  }
}

// Copies a graph's objects into the record's own types.
class RecordReader {
 public:
  RecordReader(const Graph& graph, size_t fileSize) : graph_(graph), budget_(fileSize * kMostSharing) {}

  template <class T>
  void Read(const Graph::Value& value, T& target) {
    if (std::holds_alternative<Graph::Null>(value)) {
      // Anything else can be made up again, but without this there is no player.
      Require(!std::same_as<T, UserFirebaseDatabase>, "the player's record is missing");
    } else if constexpr (std::is_arithmetic_v<T>) {
      Require(std::holds_alternative<T>(value), "a member has another type");
      target = std::get<T>(value);
    } else if constexpr (std::same_as<T, std::string>) {
      const std::string_view text = graph_.Follow(value, Kind::String).text;
      Spend(text.size());
      target = text;
    } else {
      const Graph::Object& object = graph_.Follow(value, Kind::Instance);
      Require(object.type->name == BareName<T>(), "a member has another class");
      ReadMembers(object, target);
    }
  }

 private:
  // Shared objects are copied for each of their users, and a run of nulls is any number of entries in five bytes. So a
  // small file could ask for a huge record; it gets this many entries and letters for each of its bytes.
  static constexpr size_t kMostSharing = 4;

  template <class T>
  void ReadMembers(const Graph::Object& object, T& record) {
    Layout<T>::Fields(record, [&](const char* name, auto& field) { Read(object.Member(name), field); });
  }

  template <class T>
  void ReadMembers(const Graph::Object& object, std::vector<T>& list) {
    int size = 0;
    Read(object.Member("_size"), size);
    if (size == 0) return;
    const Graph::Object& items = graph_.Follow(object.Member("_items"), Kind::Array);
    Require(size > 0 && static_cast<size_t>(size) <= items.length, "a list is longer than its array");
    Spend(size);
    list.resize(size);
    for (size_t i = 0; i < list.size(); ++i) Read(items.At(i), list[i]);
  }

  void Spend(size_t amount) {
    Require(amount <= budget_, "the record is out of all proportion to its file");
    budget_ -= amount;
  }

  const Graph& graph_;
  size_t budget_;
};

}  // namespace

UserSave SaveFile::Read(std::string_view bytes) {
  std::set<std::string> classes;
  CollectClasses<UserSave>(classes);
  const Graph graph(bytes, std::move(classes));
  UserSave save;
  RecordReader(graph, bytes.size()).Read(graph.Root(), save);
  return save;
}
