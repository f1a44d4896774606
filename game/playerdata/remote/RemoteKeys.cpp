#include <cmath>

#include "engine/core/Runtime.h"
#include "game/data/BoardTypes.h"
#include "game/playerdata/remote/ExtensionMethodsForRemote.h"
#include "game/playerdata/remote/RemoteManager.h"
#include "game/playerdata/save/DataManager.h"
#include "platform/RemoteConfiguration.h"

namespace {

constexpr char kLatestVersion[] = "latestVersion";

// Calls `key(name, nameInWarnings, value, least)` for each value but the latest version. `least` is the lowest number,
// or the fewest entries, that the value's readers can work with.
void Keys(auto& remote, auto key) {
  key("heartFillMinutes", "HeartFillMinutes", remote.HeartFillMinutes, 1);
  key("maxHeart", "MaxHeart", remote.MaxHeart, 1);
  key("maxSandboxEventBlockVersion", "MaxSandboxEventBlockVersion", remote.MaxSandboxEventBlockVersion, 0);
  key("adDensity", "AdDensity", remote.AdDensity, 0);
  key("adPlaces", "AdPlaces", remote.AdPlaces, 0);
  key("defaultAmountData", "DefaultAmountData", remote.DefaultAmountData, 0);
  key("supportData", "SupportData", remote.SupportData, EnumCount<SupportType>());
  key("powerUpData", "PowerUpData", remote.PowerUpData, EnumCount<PowerUpType>());
  key("adRewardData", "AdRewardData", remote.AdRewardData, 0);
  key("staticConsumableIAPData", "StaticConsumableIapData", remote.StaticConsumableIapData, 0);
  key("tipBoxData", "TipBoxData", remote.TipBoxData, EnumCount<TipBoxType>());
  key("limitedTimeIAPOffers", "LimitedTimeIapOffers", remote.LimitedTimeIapOffers, 0);
  key("powerUpUnlockLevel", "PowerUpUnlockLevel", remote.PowerUpUnlockLevel, EnumCount<PowerUpType>());
  key("softPriceValues", "SoftPriceValues", remote.SoftPriceValues, 0);
  key("eventDates", "Event Dates", remote.EventDates, 0);
}

template <class T>
constexpr bool kIsMap = false;
template <class T>
constexpr bool kIsMap<std::map<std::string, T>> = true;

// Calls `amount(n)` for each amount of goods that a value hands to the player: what a price buys, what an ad or a
// reward pays, what a bundle line holds. Prices, percentages, levels, periods and a new player's stock are not amounts.
template <class T>
void ForEachAmount(const T& value, const auto& amount) {
  if constexpr (kIsList<T>) {
    for (const auto& entry : value) ForEachAmount(entry, amount);
  } else if constexpr (kIsMap<T>) {
    for (const auto& [key, entry] : value) ForEachAmount(entry, amount);
  } else if constexpr (std::same_as<T, UsableData>) {
    amount(value.value);
  } else if constexpr (std::same_as<T, SoftPriceValues>) {
    for (const UsableData& offer : {value.heart, value.extraOrder}) ForEachAmount(offer, amount);
    // A reward's price is the coins that it grants.
    for (const UsableData& reward : {value.shareReward, value.fbConnectReward, value.trovixLoginReward}) {
      amount(reward.price);
    }
  } else if constexpr (std::same_as<T, AdRewardValues>) {
    Layout<T>::Fields(value, [&](const char*, int reward) { amount(reward); });
  } else if constexpr (std::same_as<T, ConsumeData>) {
    amount(value.quantity);
  } else if constexpr (std::same_as<T, StaticIAPData>) {
    ForEachAmount(value.consumeData, amount);
  } else if constexpr (std::same_as<T, LimitedTimeIAPOffer>) {
    ForEachAmount(value.payouts, amount);
  }
}

// Every remote number is a price, an amount, a level, a percentage or a duration: none is negative or endless.
bool HoldsUnusableNumber(const RecordJson::Json& value) {
  if (value.is_number()) return !std::isfinite(value.get<double>()) || value.get<double>() < 0;
  return value.is_structured() && std::any_of(value.begin(), value.end(), HoldsUnusableNumber);
}

// Whether the readers can work with a value: `least` is its lowest number, or its fewest entries. Goods come in
// amounts of at least 1, or a price or an ad would buy nothing.
template <class T>
bool IsUsable(const T& value, int least) {
  if constexpr (std::same_as<T, int>) {
    if (value < least) return false;
  }
  if constexpr (kIsList<T>) {
    if (std::ssize(value) < least) return false;
  }
  bool givesGoods = true;
  ForEachAmount(value, [&](int amount) { givesGoods = givesGoods && amount >= 1; });
  return givesGoods && !HoldsUnusableNumber(RecordJson::Codec<T>::Write(value));
}

// None for a value that is missing, cannot be decoded or cannot be used.
template <class T>
std::optional<T> ReadKey(const char* key, int least) {
  try {
    T value = ExtensionMethodsForRemote::JsonValueN<T>(Service<RemoteConfiguration>().Value(key).value());
    if (IsUsable(value, least)) return value;
    return std::nullopt;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

std::map<std::string, std::string> RemoteManager::GetDefaults() const {
  std::map<std::string, std::string> defaults{{kLatestVersion, std::to_string(DataManager::Instance->Version)}};
  Keys(*this, [&](const char* key, const char*, const auto& value, int) { defaults[key] = RecordJson::ToText(value); });
  return defaults;
}

void RemoteManager::ReadValues() {
  Keys(*this, []<class T>(const char* key, const char* name, T& value, int least) {
    if (std::optional<T> read = ReadKey<T>(key, least)) {
      value = std::move(*read);
    } else {
      Log::Warning("Remote GetValue failed for {}", name);
    }
  });

  const int version = DataManager::Instance->Version;
  LatestVersion = ReadKey<int>(kLatestVersion, 0).value_or(version);
  isUpToDateVersion_ = version >= LatestVersion;
}
