/*
 * Keeps the preferences as one JSON object in per-run memory and writes it back whole. A Store
 * reads the file when it is default-constructed; getters and setters then work on its values, and
 * setters and deletions raise its changed flag. Flush writes when that flag is set and Retries
 * allows it, and lowers the flag only once the replace has succeeded.
 */
#include "engine/storage/Prefs.h"

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "engine/storage/Files.h"
#include "engine/storage/Retries.h"

namespace {

using Json = nlohmann::json;
constexpr const char* kFile = "preferences.json";
// Names these writes in Retries; IsDue, Failed and Succeeded must be given the same text to share
// one entry.
constexpr char kWriting[] = "Writing the preferences";

Json ReadValues() {
  try {
    // A folder in the file's place would fail every write after it, and leave every start without its values.
    Files::SetAsideWhatIsNoFile(kFile);
    // With exceptions off, bad text parses to a discarded value, which is no object and so gets
    // the file set aside. A missing file counts as {}.
    Json values = Json::parse(Files::Read(kFile).value_or("{}"), nullptr, false);
    if (values.is_object()) return values;
    Files::SetAside(kFile, "it holds no JSON object");
  } catch (const std::system_error& error) {
    Log::Error("Prefs => {}", error.what());
  }
  return Json::object();
}

struct Store {
  Json values = ReadValues();
  bool changed = false;
};

template <class T>
T Get(std::string_view key, const T& fallback, bool (Json::*isKind)() const) {
  const Json& values = PerRun<Store>().values;
  const auto found = values.find(key);
  // The kind is checked before get is called, without converting between kinds: a value stored by
  // SetInt gives GetFloat its fallback.
  return found != values.end() && ((*found).*isKind)() ? found->get<T>() : fallback;
}

void Set(std::string_view key, Json value) {
  Store& store = PerRun<Store>();
  Json& stored = store.values[std::string(key)];
  // Compared before the move below. A new key starts as null, so its first value counts as a
  // change, and |= keeps an earlier unsaved one.
  store.changed |= stored != value;
  stored = std::move(value);
}

}  // namespace

bool Prefs::Has(std::string_view key) { return PerRun<Store>().values.contains(key); }

int Prefs::GetInt(std::string_view key, int fallback) { return Get(key, fallback, &Json::is_number_integer); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Get(key, fallback, &Json::is_number_float); }
std::string Prefs::GetText(std::string_view key, const std::string& fallback) {
  return Get(key, fallback, &Json::is_string);
}

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetText(std::string_view key, const std::string& value) { Set(key, value); }

void Prefs::Delete(std::string_view key) {
  Store& store = PerRun<Store>();
  store.changed |= store.values.erase(std::string(key)) > 0;
}

void Prefs::DeleteAll() { PerRun<Store>() = {Json::object(), true}; }

bool Prefs::IsWritten() { return !PerRun<Store>().changed; }

bool Prefs::Flush() {
  Store& store = PerRun<Store>();
  if (!store.changed) return true;
  // Every frame flushes, so a disk that keeps failing would otherwise be written sixty times a second.
  if (!Retries::IsDue(kWriting)) return false;
  try {
    // Invalid UTF-8 is replaced, where the library's default handling would throw and fail the
    // whole write.
    Files::Replace(kFile, store.values.dump(2, ' ', false, Json::error_handler_t::replace));
  } catch (const std::exception& error) {
    Retries::Failed(kWriting, error.what());
    return false;
  }
  store.changed = false;
  Retries::Succeeded(kWriting);
  return true;
}
