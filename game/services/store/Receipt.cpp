/*
 * Reads a receipt, and the Android payload carried in it as text, through one shared helper that
 * takes the JSON field names.
 */
#include "game/services/store/Receipt.h"

#include "game/services/JsonFields.h"

namespace {

template <class Record>
std::optional<Record> ParseTexts(const std::string& text, auto... keys) {
  const nlohmann::json object = ParseAnswer(text);
  if (!object.is_object()) return std::nullopt;
  // The keys fill the record's members by position, so their order must match the declarations in
  // Receipt.h.
  return Record{TextField(object, keys).value_or("")...};
}

}  // namespace

std::optional<Receipt> Receipt::Parse(const std::string& text) {
  return ParseTexts<Receipt>(text, "Store", "TransactionID", "Payload");
}

std::optional<PayloadAndroid> PayloadAndroid::Parse(const std::string& text) {
  return ParseTexts<PayloadAndroid>(text, "json", "signature");
}
