/*
 * Turns a purchase into JSON text and back. Both directions must use the same keys, and the kind
 * of product travels by its name. Title, picture, list price and payouts are not written, so a
 * purchase read back lacks them.
 */
#include "game/services/store/ProductJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"

using nlohmann::json;

std::string ProductJson::Write(const Product& purchase) {
  const ProductDefinition& definition = purchase.definition;
  // The same purchase gives the same text, which PurchaseManager relies on to note each debt once.
  // Invalid UTF-8 is replaced instead of throwing.
  return json{{"id", definition.id},
              {"storeSpecificId", definition.storeSpecificId},
              {"type", EnumName(definition.type)},
              {"price", purchase.localizedPrice},
              {"currency", purchase.isoCurrencyCode},
              {"transactionId", purchase.transactionId},
              {"receipt", purchase.receipt}}
      .dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<Product> ProductJson::Read(const std::string& text) {
  // Broken text throws nothing here, but gives a discarded value whose at() throws inside the try.
  // Bad syntax, a missing key and an unknown kind thus all end as none.
  const json stored = json::parse(text, nullptr, false);
  try {
    const auto type = ParseEnum<ProductType>(stored.at("type").get<std::string>());
    if (!type) throw std::runtime_error("no kind of product");
    Product purchase{
        .definition = {.id = stored.at("id"), .storeSpecificId = stored.at("storeSpecificId"), .type = *type},
        .isoCurrencyCode = stored.at("currency"),
        .localizedPrice = stored.at("price"),
        .transactionId = stored.at("transactionId"),
        .receipt = stored.at("receipt")};
    return purchase;
  } catch (const std::exception& error) {
    Log::Warning("PurchaseManager => A purchase kept in the record cannot be read: {}", error.what());
    return std::nullopt;
  }
}
