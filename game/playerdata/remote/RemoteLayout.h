/*
 * Lists the JSON keys of each remote record, which RecordJson::Codec walks both to write a record
 * and to read it. RemoteManager encodes its defaults and decodes fetched values through these
 * lists. In a layout without OptionalFields a missing or null key throws; ReadKey catches that,
 * and the value keeps what it held before. Keys that no layout names are ignored.
 */
#pragma once

#include "engine/core/EnumNames.h"
#include "game/meta/store/LimitedTimeIAPOffer.h"
#include "game/playerdata/record/RecordJson.h"
#include "game/playerdata/remote/RemoteValues.h"

// The JSON keys of the remote records. All are required unless the layout says otherwise.

template <>
struct Layout<Density> {
  static void Fields(auto& record, auto field) {
    field("seconds", record.seconds);
    field("count", record.count);
    field("firstBlockSeconds", record.firstBlockSeconds);
    field("minLevel", record.minLevel);
  }
};

template <>
struct Layout<AdPlace> {
  static void Fields(auto& record, auto field) {
    field("levelStart", record.levelStart);
    field("levelWin", record.levelWin);
    field("levelFail", record.levelFail);
    field("extraOrder", record.extraOrder);
    field("mainMenu", record.mainMenu);
  }
};

template <>
struct Layout<DefaultAmounts> {
  // These counts are not checked as amounts of goods, so 0 is accepted here and only a negative
  // number is refused.
  static void Fields(auto& record, auto field) {
    field("powerUpMouth", record.powerUpMouth);
    field("powerUpPan", record.powerUpPan);
    field("powerUpMagicHat", record.powerUpMagicHat);
    field("supportBomb", record.supportBomb);
    field("supportJoker", record.supportJoker);
    field("coinAmount", record.coinAmount);
  }
};

template <>
struct Layout<AdRewardValues> {
  // ForEachAmount walks this list too and takes each field as an int amount of at least 1. A field
  // added here falls under that rule: with heart at 0 the whole record is refused, not just that
  // reward.
  static void Fields(auto& record, auto field) {
    field("endgameTip", record.endgameTip);
    field("questComplete", record.questComplete);
    field("powerUpMouth", record.powerUpMouth);
    field("powerUpPan", record.powerUpPan);
    field("powerUpHat", record.powerUpHat);
    field("supportJoker", record.supportJoker);
    field("supportBomb", record.supportBomb);
    field("extraOrder", record.extraOrder);
    field("heart", record.heart);
    field("wheel", record.wheel);
  }
};

template <>
struct Layout<UsableData> {
  // Both keys are required even for the rewards in SoftPriceValues, where only the price is
  // checked as an amount.
  static void Fields(auto& record, auto field) {
    field("price", record.price);
    field("value", record.value);
  }
};

template <>
struct Layout<SoftPriceValues> {
  static void Fields(auto& record, auto field) {
    field("heart", record.heart);
    field("extraOrder", record.extraOrder);
    field("shareReward", record.shareReward);
    field("fbConnectReward", record.fbConnectReward);
    field("trovixLoginReward", record.trovixLoginReward);
  }
};

template <>
struct Layout<EventDates> : OptionalFields {
  static void Fields(auto& record, auto field) {
    field("eventName", record.eventName);
    field("startDateTime", record.startDateTime);
    field("endDateTime", record.endDateTime);
  }
};

template <>
struct Layout<ConsumeData> {
  static void Fields(auto& record, auto field) {
    field("type", record.type);
    field("quantity", record.quantity);
  }
};

template <>
struct Layout<StaticIAPData> : OptionalFields {
  // Being optional does not reach into nested records: consumeData may be left out, but a line in
  // it without a quantity still fails the whole value.
  static void Fields(auto& record, auto field) {
    field("discountValue", record.discountValue);
    field("showDiscount", record.showDiscount);
    field("consumeData", record.consumeData);
  }
};

template <>
struct Layout<LimitedTimeIAPOffer> : OptionalFields {
  static void Fields(auto& record, auto field) {
    field("iapId", record.iapId);
    field("payouts", record.payouts);
    field("start", record.start);
    field("end", record.end);
    field("offerTypeInfo", record.offerTypeInfo);
    field("fakeIapId", record.fakeIapId);
  }
};

// A kind of goods is given by its name or by its number.
template <>
struct RecordJson::Codec<ConsumeType> {
  static Json Write(ConsumeType type) { return EnumName(type); }

  static ConsumeType Read(const Json& value) {
    // Only the type is taken from this temporary, so its quantity of 0 has no effect.
    if (value.is_string()) return ConsumeData(value.get<std::string>(), 0).type;
    // Reading as an int refuses fractions: 2.0 gives 2, while 2.5 throws.
    const int number = Codec<int>::Read(value);
    // The check must come before the cast, which would let a number outside the enum through.
    Require(number >= 0 && number < EnumCount<ConsumeType>(), "no such kind of goods");
    return static_cast<ConsumeType>(number);
  }
};
