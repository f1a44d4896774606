/*
 * Reads the object stream of a save into a flat table of objects by id. The constructor does it
 * all: the header, then the top-level records up to the end mark, with ReadObject, ReadSlots and
 * ReadRecord calling one another for objects written inline. Each read goes through Take, which
 * shortens the one view `rest_`, so the order of the calls is the layout of the stream, and fields
 * nobody needs must still be read past. References stay ids until Follow looks them up, so one may
 * point to an object further on.
 */
#include "game/playerdata/save/NrbfGraph.h"

#include <algorithm>

namespace Nrbf {
namespace {

// A save written with every object inline is seven deep.
constexpr int kMostDepth = 16;

}  // namespace

Graph::Value Graph::Object::At(size_t index) const {
  const auto found = slots.find(index);
  return found == slots.end() ? Value() : found->second;
}

// An unknown name gives the index one past the last member, which no slot ever has, so At answers
// Null. Only an Instance has the `type` this needs.
Graph::Value Graph::Object::Member(std::string_view name) const {
  return At(std::ranges::find(type->memberNames, name) - type->memberNames.begin());
}

Graph::Graph(std::string_view bytes, std::set<std::string> knownClasses)
    : rest_(bytes), knownClasses_(std::move(knownClasses)) {
  ReadHeader();
  for (RecordType record = NextRecord(); record != RecordType::MessageEnd; record = NextRecord()) ReadObject(record, 0);
  Require(rest_.empty(), "bytes follow the end of the stream");
}

// A null, a bool or a number fails here just as an unknown id does.
const Graph::Object& Graph::Follow(const Value& value, Object::Kind kind) const {
  const auto* reference = std::get_if<Reference>(&value);
  const auto found = reference ? objects_.find(reference->id) : objects_.end();
  Require(found != objects_.end() && found->second.kind == kind, "a reference leads to no object of its kind");
  return found->second;
}

std::string Graph::WithoutLibraries(std::string_view typeName) {
  std::string bare;
  bool inLibrary = false;
  for (const char letter : typeName) {
    // A comma starts the part to drop, and the bracket that ends it is kept.
    inLibrary = letter == ',' || (inLibrary && letter != ']');
    if (!inLibrary) bare += letter;
  }
  return bare;
}

std::string_view Graph::Take(size_t count) {
  Require(count <= rest_.size(), "the stream ends too early");
  const std::string_view taken = rest_.substr(0, count);
  rest_.remove_prefix(count);
  return taken;
}

uint8_t Graph::Byte() { return static_cast<uint8_t>(Take(1)[0]); }

// Lowest byte first: 2C 01 00 00 gives 0x2C + (1 << 8) = 300.
int32_t Graph::Int32() {
  uint32_t value = 0;
  for (int shift = 0; shift < 32; shift += 8) value |= uint32_t{Byte()} << shift;
  return static_cast<int32_t>(value);
}

size_t Graph::Count() {
  const int32_t count = Int32();
  Require(count >= 0, "a count is negative");
  return count;
}

// The length comes first, seven bits a byte.
std::string_view Graph::Text() {
  uint64_t length = 0;
  // Five bytes at most, the last marked by a clear top bit: AC 02 gives 44 + (2 << 7) = 300.
  for (int shift = 0; shift < 35; shift += 7) {
    const uint8_t byte = Byte();
    length |= uint64_t{byte & 0x7FU} << shift;
    if (byte < 0x80) return Take(length);
  }
  throw Error("a text's length never ends");
}

Graph::Value Graph::Primitive(PrimitiveType type) {
  if (type == PrimitiveType::Boolean) return Byte() != 0;
  Require(type == PrimitiveType::Int32, "a save holds no primitive of this type");
  return Int32();
}

// A library record may stand ahead of any other, and its identity does not matter.
RecordType Graph::NextRecord() {
  for (;;) {
    const auto record = RecordType{Byte()};
    if (record != RecordType::Library) return record;
    Int32();
    Text();
  }
}

// What follows a type code must be read even where it is dropped, or the next read would start in
// the middle of it.
Graph::SlotType Graph::TypeDetail(BinaryType type) {
  Require(type <= BinaryType::PrimitiveArray, "unknown member type");
  if (type == BinaryType::Primitive) return PrimitiveType{Byte()};
  if (type == BinaryType::PrimitiveArray) Byte();
  if (type == BinaryType::SystemClass || type == BinaryType::Class) Text();
  if (type == BinaryType::Class) Int32();
  return std::nullopt;
}

void Graph::ReadHeader() {
  Require(RecordType{Byte()} == RecordType::Header, "the stream has no header");
  rootId_ = Int32();
  Int32();
  const int32_t major = Int32(), minor = Int32();
  Require(major == 1 && minor == 0, "unknown format version");
}

Graph::Value Graph::ReadRecord(RecordType record, int depth) {
  if (record == RecordType::Reference) return Reference{Int32()};
  if (record == RecordType::TypedPrimitive) return Primitive(PrimitiveType{Byte()});
  return ReadObject(record, depth);
}

Graph::Value Graph::ReadObject(RecordType record, int depth) {
  Require(depth < kMostDepth, "objects are nested too deep");
  const int32_t id = Int32();
  // The entry stands before its contents are read, so an object nested in this one can take its
  // class by id. `object` stays good meanwhile, since inserting into a std::map moves no entry.
  const auto [place, isNew] = objects_.try_emplace(id);
  Require(isNew, "two objects share an id");
  Object& object = place->second;

  switch (record) {
    case RecordType::String:
      object.kind = Object::Kind::String;
      object.text = Text();
      break;
    case RecordType::ClassWithId:
    case RecordType::SystemClass:
    case RecordType::Class:
      object.type = ReadClass(record);
      object.length = object.type->memberNames.size();
      ReadSlots(object, std::nullopt, depth);
      break;
    case RecordType::Array:
    case RecordType::PrimitiveArray:
    case RecordType::ObjectArray:
    case RecordType::StringArray:
      object.kind = Object::Kind::Array;
      // ReadArrayShape also sets the length, and as an argument it runs before ReadSlots needs it.
      ReadSlots(object, ReadArrayShape(record, object), depth);
      break;
    default:
      throw Error("a save holds no record of this type");
  }
  return Reference{id};
}

std::shared_ptr<const Graph::Class> Graph::ReadClass(RecordType record) {
  if (record == RecordType::ClassWithId) {
    auto earlier = Follow(Reference{Int32()}, Object::Kind::Instance).type;
    // The object being read is in the table already, still without a type, so its own id leads
    // here.
    Require(earlier != nullptr, "an object takes its class from itself");
    return earlier;
  }

  constexpr size_t kMostMembers = 256;
  auto type = std::make_shared<Class>();
  type->name = WithoutLibraries(Text());
  Require(knownClasses_.contains(type->name), "a save holds no object of this class");
  const size_t count = Count();
  Require(count <= kMostMembers, "a class has too many members");
  for (size_t i = 0; i < count; ++i) type->memberNames.push_back(Text());
  // All the type codes come first, then their details in the same order; Take has passed every
  // code before the first TypeDetail reads.
  for (const char kind : Take(count)) type->memberTypes.push_back(TypeDetail(static_cast<BinaryType>(kind)));
  if (record == RecordType::Class) Int32();
  return type;
}

Graph::SlotType Graph::ReadArrayShape(RecordType record, Object& array) {
  if (record == RecordType::Array) {
    const uint8_t shape = Byte();
    const int32_t rank = Int32();
    Require(shape == 0 && rank == 1, "a save holds only plain arrays");
  }
  array.length = Count();
  // The element type follows the length, so Count must come first.
  if (record == RecordType::Array) return TypeDetail(BinaryType{Byte()});
  return record == RecordType::PrimitiveArray ? TypeDetail(BinaryType::Primitive) : std::nullopt;
}

void Graph::ReadSlots(Object& object, SlotType elementType, int depth) {
  for (size_t index = 0; index < object.length;) {
    if (const SlotType primitive = object.type ? object.type->memberTypes[index] : elementType) {
      object.slots[index++] = Primitive(*primitive);
      continue;
    }
    const RecordType record = NextRecord();
    if (record == RecordType::Null || record == RecordType::ShortNullRun || record == RecordType::NullRun) {
      // A run of nulls fills several slots at once: at index 2 of 5, a run of 3 ends the object,
      // and one of 4 gives 6 and is refused.
      index += record == RecordType::Null ? 1 : record == RecordType::ShortNullRun ? Byte() : Count();
      Require(index <= object.length, "a run of nulls is too long");
    } else {
      object.slots[index++] = ReadRecord(record, depth + 1);
    }
  }
}

}  // namespace Nrbf
