/*
 * Turns the record into one stream from front to back, with nothing patched afterwards. Writer
 * puts the header, the library and the root; a list or record that is a member becomes a reference
 * whose id is taken at once, while the object waits in a queue that Run works off. Members
 * supplies names, types and values alike, so a class description and its values keep one order.
 * The queue holds addresses inside the save, which must stay alive and unchanged until Run is
 * done.
 */
#include <deque>
#include <functional>
#include <map>

#include "game/playerdata/save/Nrbf.h"
#include "game/playerdata/save/SaveFile.h"
#include "game/playerdata/save/StoredTypeName.h"

namespace {

using Nrbf::BinaryType;
using Nrbf::PrimitiveType;
using Nrbf::RecordType;

constexpr int kRootId = 1, kGameLibraryId = 2;

// The array inside a list.
template <class T>
struct Items {
  using Element = T;
  const std::vector<T>* list;
};

template <class T>
concept IsItems = requires { typename T::Element; };

// A class whose fields can be left out has one object in a file, so its class record and its object always agree.
template <class T>
void Members(const T& record, auto member) {
  Layout<T>::Fields(record, [&]<class F>(const char* name, const F& value) {
    if (!IsLeftOut<T>(name, value)) member(name, value);
  });
}

// A list is stored as a class of three members. The reader refuses a "_size" above the length of
// "_items"; here the two are equal.
template <class T>
void Members(const std::vector<T>& list, auto member) {
  member("_items", Items<T>{&list});
  member("_size", static_cast<int>(list.size()));
  member("_version", 0);
}

// A list of numbers is a SystemClass, its "_items" a PrimitiveArray and its "_size" a Primitive.
// An array of records has no case of its own and ends as Class.
template <class T>
constexpr BinaryType TypeOf() {
  if (std::is_arithmetic_v<T>) return BinaryType::Primitive;
  if (std::same_as<T, std::string>) return BinaryType::String;
  if (std::same_as<T, Items<int>>) return BinaryType::PrimitiveArray;
  if (std::same_as<T, Items<std::string>>) return BinaryType::StringArray;
  return kIsList<T> ? BinaryType::SystemClass : BinaryType::Class;
}

// Writes objects breadth first, as the format's own serialiser does: a member is a reference to an object that follows
// later, and only texts and the value records of an array stand where they are used.
class Writer {
 public:
  explicit Writer(const UserSave& save) : save_(save) {}

  std::string Run() {
    Put(RecordType::Header, kRootId, -1, 1, 0);
    Put(RecordType::Library, kGameLibraryId, kGameLibrary);
    Object(kRootId, save_);
    // A job lives in the deque, so it is popped only after it has run. Adding at the back does not
    // move it, so it may queue more.
    for (; !waiting_.empty(); waiting_.pop_front()) waiting_.front()();
    Put(RecordType::MessageEnd);
    return std::move(bytes_);
  }

 private:
  template <class T>
  void Object(int id, const T& object) {
    // Only the first object of a class carries the description. If a list type first appears with
    // id 5, a later one with id 9 writes ClassWithId, 9, 5 and then just its values.
    const auto [first, isFirst] = firstOfClass_.try_emplace(StoredTypeName<T>(), id);
    if (isFirst) {
      ClassRecord(id, object);
    } else {
      Put(RecordType::ClassWithId, id, first->second);
    }
    Members(object, [&](const char*, const auto& value) { Member(value); });
  }

  template <class T>
  void Object(int id, Items<T> items) {
    const int length = static_cast<int>(items.list->size());
    if constexpr (std::same_as<T, int>) {
      Put(RecordType::PrimitiveArray, id, length, PrimitiveType::Int32);
      for (const int number : *items.list) Put(number);
    } else if constexpr (std::same_as<T, std::string>) {
      Put(RecordType::StringArray, id, length);
      for (const std::string& text : *items.list) Member(text);
    } else {
      constexpr uint8_t kPlainShape = 0;
      constexpr int kRank = 1;
      Put(RecordType::Array, id, kPlainShape, kRank, length, BinaryType::Class, StoredTypeName<T>(), kGameLibraryId);
      for (const T& value : *items.list) Object(-++lastId_, value);  // nothing refers to a negative id
    }
  }

  template <class T>
  void ClassRecord(int id, const T& object) {
    // The format groups all names, then all types, then all type details, hence a pass for each.
    int count = 0;
    Members(object, [&](const char*, const auto&) { ++count; });
    Put(kIsList<T> ? RecordType::SystemClass : RecordType::Class, id, StoredTypeName<T>(), count);
    Members(object, [&](const char* name, const auto&) { Put(name); });
    Members(object, [&]<class F>(const char*, const F&) { Put(TypeOf<F>()); });
    Members(object, [&]<class F>(const char*, const F&) { TypeDetail<F>(); });
    if (!kIsList<T>) Put(kGameLibraryId);
  }

  template <class T>
  void TypeDetail() {
    constexpr BinaryType type = TypeOf<T>();
    if constexpr (type == BinaryType::Primitive || type == BinaryType::PrimitiveArray) {
      Put(std::same_as<T, bool> ? PrimitiveType::Boolean : PrimitiveType::Int32);
    } else if constexpr (type == BinaryType::SystemClass) {
      Put(StoredTypeName<T>());
    } else if constexpr (type == BinaryType::Class && IsItems<T>) {
      Put(StoredTypeName<typename T::Element>() + "[]", kGameLibraryId);
    } else if constexpr (type == BinaryType::Class) {
      Put(StoredTypeName<T>(), kGameLibraryId);
    }
  }

  void Member(int number) { Put(number); }
  void Member(bool flag) { Put(static_cast<uint8_t>(flag)); }

  void Member(const std::string& text) {
    // A player who never signed in has no id, rather than an empty one.
    if (text.empty() && &text == &save_.UserID) return Put(RecordType::Null);
    Put(RecordType::String, ++lastId_, text);
  }

  template <class T>
  void Member(const T& object) {
    Refer([this, &object](int id) { Object(id, object); });
  }

  template <class T>
  void Member(Items<T> items) {
    // Items is a temporary made by Members, so the job keeps a copy. The object above is part of
    // the save, so a reference is enough there.
    Refer([this, items](int id) { Object(id, items); });
  }

  void Refer(std::function<void(int)> writeLater) {
    Put(RecordType::Reference, ++lastId_);
    // The id is bound by value, because lastId_ may have moved on before the job runs.
    waiting_.emplace_back(std::bind_front(std::move(writeLater), lastId_));
  }

  void Put(const auto&... values) { (Append(values), ...); }

  template <class Code>
    requires(sizeof(Code) == 1)
  void Append(Code code) {
    bytes_ += static_cast<char>(code);
  }

  void Append(int number) {
    for (int shift = 0; shift < 32; shift += 8) bytes_ += static_cast<char>(number >> shift);
  }

  void Append(std::string_view text) {
    // The length goes out seven bits at a time, lowest first, with the top bit set while more
    // follow: 300 becomes AC 02.
    size_t length = text.size();
    for (; length >= 0x80; length >>= 7) bytes_ += static_cast<char>(length | 0x80);
    bytes_ += static_cast<char>(length);
    bytes_ += text;
  }

  const UserSave& save_;
  std::string bytes_;
  // Objects share one range of numbers with the root and the library, so the first id given out is
  // 3.
  int lastId_ = kGameLibraryId;
  std::map<std::string, int> firstOfClass_;
  std::deque<std::function<void()>> waiting_;
};

}  // namespace

std::string SaveFile::Write(const UserSave& save) { return Writer(save).Run(); }
