#include "game/playerdata/remote/RemoteManager.h"

#include "engine/core/Runtime.h"
#include "game/foundation/events/VaskEventManager.h"
#include "game/playerdata/AwaitAnswer.h"
#include "platform/RemoteConfiguration.h"

namespace {

constexpr std::chrono::minutes kCacheExpiry{2};
// Real seconds for the whole exchange. Quests and the store wait for its end, so a silent service must not hold it up.
constexpr double kFetchLimit = 10;

bool Succeeded(const Awaited<Outcome>& task) { return task.HasArrived() && task.Value() == Outcome::Completed; }

}  // namespace

std::string Density::ToString() const {
  return fmt::format("seconds: {}, count: {}, firstBlockSeconds: {}, minLevel: {}, ", seconds, count, firstBlockSeconds,
                     minLevel);
}

void RemoteManager::OnEnable() {
  VaskEventManager::StartListening(events::kOnCheckFinishFireBase, this, &RemoteManager::OnCheckFinishFireBase);
}

void RemoteManager::OnDisable() {
  VaskEventManager::StopListening(events::kOnCheckFinishFireBase, this, &RemoteManager::OnCheckFinishFireBase);
}

void RemoteManager::OnCheckFinishFireBase() { StartRoutine(Fetch()); }

Routine RemoteManager::Fetch() {
  auto& service = Service<RemoteConfiguration>();
  const double deadline = Time::Real() + kFetchLimit;
  Awaited<Outcome> defaults, fetch, activation;

  service.SetDefaults(GetDefaults(), defaults.Receiver());
  co_await AwaitAnswer(&defaults, deadline);

  service.Fetch(kCacheExpiry, fetch.Receiver());
  co_await AwaitAnswer(&fetch, deadline);
  if (!Succeeded(fetch)) Log::Error("FAIL => Remote Manager...");

  // Even after a fetch that timed out there may be values from an earlier run to activate.
  service.Activate(activation.Receiver());
  co_await AwaitAnswer(&activation, std::max(deadline, Time::Real() + 1), "Loading => RemoteManager Activating...");
  if (!Succeeded(activation)) Log::Error("FAIL => RemoteManager Activation");

  ReadValues();
  Log::Info("RemoteManager Fetch => COMPLETED!");
  isReady_ = true;
  VaskEventManager::TriggerEvent(events::kOnCompletedFetch);
}
