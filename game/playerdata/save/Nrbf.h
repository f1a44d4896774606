#pragma once

#include <cstdint>
#include <stdexcept>

// The codes of the binary object format of the save file, MS-NRBF, as far as a save can hold them.
namespace Nrbf {

enum class RecordType : uint8_t {
  Header = 0,
  ClassWithId = 1,
  SystemClass = 4,
  Class = 5,
  String = 6,
  Array = 7,
  TypedPrimitive = 8,
  Reference = 9,
  Null = 10,
  MessageEnd = 11,
  Library = 12,
  ShortNullRun = 13,
  NullRun = 14,
  PrimitiveArray = 15,
  ObjectArray = 16,
  StringArray = 17,
};

// The declared type of a member, or of an array's elements.
enum class BinaryType : uint8_t {
  Primitive,
  String,
  Object,
  SystemClass,
  Class,
  ObjectArray,
  StringArray,
  PrimitiveArray,
};

enum class PrimitiveType : uint8_t { Boolean = 1, Int32 = 8 };

// The stream is malformed, or is not a save.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline void Require(bool holds, const char* problem) {
  if (!holds) throw Error(problem);
}

}  // namespace Nrbf
