#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Haptics.h"

// What the sandbox can tell about what the game has done.

enum class AnalyticsService { Product, Event, Attribution };

// One line of an analytics file, with every value as text. A product-analytics line is named after its kind:
// "design", "progression", "resource", "ad" or "business". A user property is the event line "user_property".
struct AnalyticsRecord {
  std::string name;
  std::map<std::string, std::string> values;
  bool operator==(const AnalyticsRecord&) const = default;
};

enum class PurchaseState { Pending, Consumed, Owned };

struct LedgerEntry {
  std::string transactionId, productId;
  PurchaseState state = PurchaseState::Pending;
  std::string receipt;
};

// The passing state of the phone in this run.
struct PhoneState {
  std::string clipboard;
  std::vector<std::string> openedUrls;
  std::vector<Haptic> haptics;
  int targetFrameRate = 0;
  bool screenStaysAwake = false;
  std::optional<bool> adConsent;
  bool adsPaused = false, bannerVisible = false;
  std::map<std::string, std::string> pushTags;
};
