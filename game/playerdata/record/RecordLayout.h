#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "game/playerdata/record/UserSave.h"

// How a record is stored, told once for the save file and for JSON. `Fields` calls `field(name, value)` for each field
// in stored order. Saves on players' phones and records in the cloud depend on every name here.
template <class Record>
struct Layout {
  using None = void;
};

template <class T>
concept HasLayout = !requires { typename Layout<T>::None; };

template <class T>
inline constexpr bool kIsList = false;
template <class T>
inline constexpr bool kIsList<std::vector<T>> = true;

// A field that the stored form leaves out stays unset.
struct OptionalFields {};

// Whether the stored form leaves out the field of a Record. A field that came after the first players' records is left
// out while it is empty, so that the record stays as every other reader knows it until it is needed.
template <class Record, class Field>
bool IsLeftOut(std::string_view name, const Field& value) {
  if constexpr (requires { Layout<Record>::kLeftOutWhenEmpty; } && requires { value.empty(); }) {
    return value.empty() && std::ranges::count(Layout<Record>::kLeftOutWhenEmpty, name) > 0;
  } else {
    return false;
  }
}

template <>
struct Layout<UserSave> : OptionalFields {
  static constexpr char kClass[] = "App.Helpers.UserSave";
  static void Fields(auto& record, auto field) {
    field("UserID", record.UserID);
    field("<Version>k__BackingField", record.Version);
    field("<UserFirebaseDatabase>k__BackingField", record.UserFirebaseDatabase);
    field("<UserFacebookFirebaseDatabase>k__BackingField", record.UserFacebookFirebaseDatabase);
    field("waitingToShowTrophiesIndexList", record.waitingToShowTrophiesIndexList);
    field("blockConsumeInfos", record.blockConsumeInfos);
    field("gotShareReward", record.gotShareReward);
    field("valentinesEventBeatLevels", record.valentinesEventBeatLevels);
    field("unconfirmedPurchases", record.unconfirmedPurchases);
    field("unreportedSales", record.unreportedSales);
    field("unsentChanges", record.unsentChanges);
    field("answeredChanges", record.answeredChanges);
    field("firstRunDeliveries", record.firstRunDeliveries);
    field("unsentReports", record.unsentReports);
  }
  // Newer than the first players' records, so each is left out while it is empty: see IsLeftOut.
  static constexpr std::array<std::string_view, 6> kLeftOutWhenEmpty{"unconfirmedPurchases", "unreportedSales",
                                                                     "unsentChanges",        "answeredChanges",
                                                                     "firstRunDeliveries",   "unsentReports"};
};

template <>
struct Layout<UserFirebaseDatabase> : OptionalFields {
  static constexpr char kClass[] = "App.Helpers.UserFirebaseDatabase";
  static void Fields(auto& record, auto field) {
    field("version", record.version);
    field("coin", record.coin);
    field("levelRemoveAd", record.levelRemoveAd);
    field("heart", record.heart);
    field("spin", record.spin);
    field("fbid", record.fbid);
    field("ownedTipBox", record.ownedTipBox);
    field("powerUpAmounts", record.powerUpAmounts);
    field("supportAmounts", record.supportAmounts);
    field("userLevelScore", record.userLevelScore);
    field("eventScores", record.eventScores);
    field("iap", record.iap);
    field("achievements", record.achievements);
    field("quest", record.quest);
    field("freeTipBox", record.freeTipBox);
    field("nextHeartTimeInfo", record.nextHeartTimeInfo);
    field("infiniteHeartTimeInfo", record.infiniteHeartTimeInfo);
    field("deliveredPurchases", record.deliveredPurchases);
    field("boughtOffers", record.boughtOffers);
  }
  // Newer than the first players' records, so each is left out while it is empty: see IsLeftOut.
  static constexpr std::array<std::string_view, 2> kLeftOutWhenEmpty{"deliveredPurchases", "boughtOffers"};
};

template <>
struct Layout<UserFacebookFirebaseDatabase> : OptionalFields {
  static constexpr char kClass[] = "App.Helpers.UserFacebookFirebaseDatabase";
  static void Fields(auto& record, auto field) {
    field("userLevelScore", record.userLevelScore);
    field("eventScores", record.eventScores);
  }
};

template <>
struct Layout<EventScoreList> : OptionalFields {
  static constexpr char kClass[] = "EventScoreList";
  static void Fields(auto& record, auto field) {
    field("eventName", record.eventName);
    field("scores", record.scores);
  }
};

template <>
struct Layout<CapsuleList<int>> : OptionalFields {
  static void Fields(auto& record, auto field) { field("data", record.data); }
};

struct TimerEntryLayout : OptionalFields {
  static void Fields(auto& record, auto field) {
    field("time", record.time);
    field("type", record.type);
  }
};

template <>
struct Layout<BlockConsumeInfo> : TimerEntryLayout {
  static constexpr char kClass[] = "BlockConsumeInfo";
};

template <>
struct Layout<FreeTipBoxInfo> : TimerEntryLayout {
  static constexpr char kClass[] = "FreeTipBoxInfo";
};
