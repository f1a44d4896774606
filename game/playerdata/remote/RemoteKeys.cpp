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

// Every remote number is a price, an amount, a level or a duration.
bool HoldsNegative(const RecordJson::Json& value) {
  if (value.is_number()) return value.get<double>() < 0;
  return value.is_structured() && std::any_of(value.begin(), value.end(), HoldsNegative);
}

// None for a value that is missing, cannot be decoded or cannot be used.
template <class T>
std::optional<T> ReadKey(const char* key, int least) {
  try {
    T value = ExtensionMethodsForRemote::JsonValueN<T>(Service<RemoteConfiguration>().Value(key).value());
    bool isEnough = true;
    if constexpr (std::same_as<T, int>) isEnough = value >= least;
    if constexpr (kIsList<T>) isEnough = std::ssize(value) >= least;
    if (isEnough && !HoldsNegative(RecordJson::Codec<T>::Write(value))) return value;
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
