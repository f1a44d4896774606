#pragma once

#include <optional>
#include <string>

#include "platform/Product.h"

// A purchase as the record keeps it while the phone owes the store or the analytics services word of it: the product's
// id, kind and price, and the transaction with its receipt.
namespace ProductJson {

std::string Write(const Product& purchase);
// None for a text that is no such purchase.
std::optional<Product> Read(const std::string& text);

}  // namespace ProductJson
