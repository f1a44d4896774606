/*
 * Reads an offer's text fields into dates, a kind and quantities. Load() needs both dates before
 * it sets the timer.
 */
#include "game/meta/store/LimitedTimeIAPOffer.h"

#include <algorithm>

#include "engine/core/EnumNames.h"

namespace {

constexpr std::string_view kMidnight = "0000/00/00 00:00:00";
constexpr std::string_view kEndShape = "0000-00-00 00:00";

std::optional<DateTime> ParseLoosely(std::string text) {
  std::ranges::replace_if(text, [](char c) { return c == '-' || c == '.'; }, '/');
  std::ranges::replace(text, 'T', ' ');
  // Adds the missing tail of midnight: "2022/02/14" has 10 characters and gains " 00:00:00", while
  // "2022/02/21 15:00" gains ":00".
  if (text.size() < kMidnight.size()) text += kMidnight.substr(text.size());
  const auto yearFirst = TimeText::ParseRemoteDate(text);
  return yearFirst ? yearFirst : TimeText::ParseDate(text);
}

}  // namespace

std::optional<DateTime> LimitedTimeIAPOffer::StartDateTime() const { return ParseLoosely(start); }

std::optional<DateTime> LimitedTimeIAPOffer::EndDateTime() const {
  // A 0 in the shape matches any character, and the lengths must agree, so an end with seconds is
  // refused. The digits are left to the parser.
  const bool hasShape =
      std::ranges::equal(end, kEndShape, [](char c, char shape) { return shape == '0' || c == shape; });
  return hasShape ? ParseLoosely(end) : std::nullopt;
}

OfferType LimitedTimeIAPOffer::GetOfferType() const {
  for (const OfferType type : EnumValues<OfferType>()) {
    if (offerTypeInfo == EnumName(type) || offerTypeInfo == std::to_string(Index(type))) return type;
  }
  return OfferType::Generic;
}

int LimitedTimeIAPOffer::QuantityOf(ConsumeType type) const {
  // Later payouts of the same kind are not added up.
  const auto payout = std::ranges::find(payouts, type, &ConsumeData::type);
  return payout == payouts.end() ? 0 : payout->quantity;
}

bool LimitedTimeIAPOffer::Load() {
  const auto from = StartDateTime(), to = EndDateTime();
  // The length is end minus start, so a later start shortens it and the end stays put.
  if (from && to) Timer.Active(*from, *to - *from);
  return from && to;
}
