#pragma once

#include <optional>
#include <string>

// The store's proof of a purchase. Parse answers none for a text that is no JSON object; a missing field is empty.
struct Receipt {
  static std::optional<Receipt> Parse(const std::string& text);

  std::string Store, TransactionID, Payload;
};

// What the Android store puts in a receipt's Payload.
struct PayloadAndroid {
  static std::optional<PayloadAndroid> Parse(const std::string& text);

  std::string json, signature;
};
