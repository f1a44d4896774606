#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/foundation/util/MyTimer.h"
#include "game/playerdata/goods/ConsumeData.h"

enum class OfferType { Generic, Valentine };

// An offer as the remote configuration describes it, so any field may be empty or wrong.
struct LimitedTimeIAPOffer {
  // None for a text that is no date. The end must read "2022-02-21 15:00"; the start may also have slashes, seconds or
  // no time at all, or be written day first.
  std::optional<DateTime> StartDateTime() const;
  std::optional<DateTime> EndDateTime() const;
  // Generic unless `offerTypeInfo` is another kind's name or number.
  OfferType GetOfferType() const;
  // The quantity of its first payout of that kind, or 0.
  int QuantityOf(ConsumeType type) const;

  // Sets the timer, which runs until the end whatever the start. Answers false when a date does not parse.
  bool Load();

  std::string iapId;
  std::vector<ConsumeData> payouts;
  std::string start, end, offerTypeInfo;
  // The product whose price is shown as the old one.
  std::string fakeIapId;
  MyTimer Timer;
};
