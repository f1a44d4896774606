#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "game/playerdata/save/Nrbf.h"

namespace Nrbf {

// The objects of one stream, as plain data. Nothing in the stream is trusted: its memory grows only with the bytes
// actually read, never with a length that the stream claims, and whatever is wrong throws an Error.
class Graph {
 public:
  struct Null {};
  struct Reference {
    int32_t id;
  };
  using Value = std::variant<Null, bool, int32_t, Reference>;

  // A slot holds a bare primitive of this type, or else a record.
  using SlotType = std::optional<PrimitiveType>;

  struct Class {
    std::string name;  // without library identities
    std::vector<std::string_view> memberNames;
    std::vector<SlotType> memberTypes;
  };

  struct Object {
    enum class Kind { Instance, Array, String };

    Value At(size_t index) const;
    // Null when the class has no such member.
    Value Member(std::string_view name) const;

    Kind kind = Kind::Instance;
    std::shared_ptr<const Class> type;
    std::string_view text;
    size_t length = 0;
    // Members or elements by position, nulls left out.
    std::map<size_t, Value> slots;
  };

  // `bytes` must outlive the graph. A class that is not among `knownClasses` is refused.
  Graph(std::string_view bytes, std::set<std::string> knownClasses);

  Value Root() const { return Reference{rootId_}; }
  // The object that `value` refers to, which must be of that kind.
  const Object& Follow(const Value& value, Object::Kind kind) const;

  // "List`1[[System.Int32, mscorlib, Version=4.0.0.0]]" gives "List`1[[System.Int32]]".
  static std::string WithoutLibraries(std::string_view typeName);

 private:
  std::string_view Take(size_t count);
  uint8_t Byte();
  int32_t Int32();
  size_t Count();
  std::string_view Text();
  Value Primitive(PrimitiveType type);
  RecordType NextRecord();
  SlotType TypeDetail(BinaryType type);

  void ReadHeader();
  Value ReadRecord(RecordType record, int depth);
  Value ReadObject(RecordType record, int depth);
  std::shared_ptr<const Class> ReadClass(RecordType record);
  SlotType ReadArrayShape(RecordType record, Object& array);
  void ReadSlots(Object& object, SlotType elementType, int depth);

  std::string_view rest_;
  std::set<std::string> knownClasses_;
  int32_t rootId_ = 0;
  std::map<int32_t, Object> objects_;
};

}  // namespace Nrbf
