/*
 * Builds the simulated services around one Switchboard, hands them to the Runtime under their
 * platform interfaces, and forwards the calls of whoever drives the sandbox to the service
 * concerned. Faults and the offline switch go into the board, which the services share, while
 * server values, inbox drops and pauses go straight to one service. The reading methods take their
 * answers from the same objects that the game uses.
 */
#include "backends/sandbox/Sandbox.h"

#include "backends/sandbox/accounts/SandboxAuthentication.h"
#include "backends/sandbox/accounts/SandboxGamesPlatform.h"
#include "backends/sandbox/accounts/SandboxSocialNetwork.h"
#include "backends/sandbox/analytics/SandboxAnalytics.h"
#include "backends/sandbox/cloud/SandboxDatabase.h"
#include "backends/sandbox/cloud/SandboxRemoteConfig.h"
#include "backends/sandbox/commerce/SandboxAds.h"
#include "backends/sandbox/commerce/SandboxStore.h"
#include "backends/sandbox/core/Account.h"
#include "backends/sandbox/phone/SandboxInbox.h"
#include "backends/sandbox/phone/SandboxPhone.h"
#include "backends/sandbox/phone/SandboxScheduler.h"
#include "engine/core/Runtime.h"

// Members are built in this order and destroyed in reverse, and the references passed between them
// rely on it: board comes before all, authentication and social before database, ads before
// analytics, phone before inbox.
struct Sandbox::Services {
  Services(Runtime& runtime, SandboxConfig config) : board(runtime, std::move(config)) {}

  Switchboard board;
  SandboxAuthentication authentication{board};
  SandboxGamesPlatform gamesPlatform{board};
  SandboxSocialNetwork social{board};
  SandboxDatabase database{board, authentication, social};
  SandboxRemoteConfig remoteConfig{board};
  SandboxAds ads{board};
  SandboxStore store{board};
  SandboxAnalytics analytics{board, ads};
  SandboxPhone phone{board};
  SandboxScheduler scheduler{board};
  SandboxInbox inbox{board, phone};
};

namespace {

// The sandbox outlives the runtime, which therefore gets no share in the service.
template <class... Interfaces>
void Lend(Runtime& runtime, auto& service) {
  (runtime.Provide(std::shared_ptr<Interfaces>(std::shared_ptr<void>(), &service)), ...);
}

}  // namespace

// The services are complete before the first Lend, so if building one throws, none has been lent.
// Lend wraps a plain address in a shared_ptr without an owner, so the Runtime neither frees a
// service nor keeps it alive.
Sandbox::Sandbox(Runtime& runtime, SandboxConfig config)
    : services_(std::make_unique<Services>(runtime, std::move(config))) {
  Services& all = *services_;
  Lend<CloudAuthentication>(runtime, all.authentication);
  Lend<GamesPlatform>(runtime, all.gamesPlatform);
  Lend<SocialNetwork>(runtime, all.social);
  Lend<CloudDatabase>(runtime, all.database);
  Lend<RemoteConfiguration>(runtime, all.remoteConfig);
  Lend<AdMediation>(runtime, all.ads);
  Lend<AppStore>(runtime, all.store);
  Lend<ProductAnalytics, EventAnalytics, InstallAttribution>(runtime, all.analytics);
  Lend<Device, Haptics, ShareSheet, DeepLinks>(runtime, all.phone);
  Lend<NotificationScheduler>(runtime, all.scheduler);
  Lend<PushNotifications>(runtime, all.inbox);
  // The captured reference stays good because Services lives on the heap behind services_ and does
  // not move.
  runtime.EachFrame([&all] { all.inbox.Poll(); });
}

// Defined here, where Services is complete, because unique_ptr cannot delete an incomplete type.
Sandbox::~Sandbox() = default;

void Sandbox::SetOffline(bool offline) { services_->board.SetOffline(offline); }

void Sandbox::SetPaused(bool paused) { services_->phone.pauseChanged.Emit(paused); }

void Sandbox::Deliver(const std::string& json) { services_->inbox.Drop(json); }

void Sandbox::SetFault(SandboxService service, Fault fault, std::string only) {
  services_->board.SetFault(service, fault, std::move(only));
}

void Sandbox::SetRemoteValue(const std::string& key, const std::string& json) {
  services_->remoteConfig.SetServerValue(key, json);
}

std::optional<std::string> Sandbox::CloudValue(const std::string& path) const {
  return services_->database.ServerValue(path);
}

void Sandbox::SetCloudValue(const std::string& path, const std::string& json) {
  services_->database.SetServerValue(path, json);
}

// Sign-in takes its user ids from the same function, so a cloud path built with this one matches
// the signed-in user.
std::string Sandbox::CloudUserId(const std::string& account) { return Account::CloudUserId(account); }

std::string Sandbox::SocialId(const std::string& account) { return Account::SocialId(account); }

std::vector<AnalyticsRecord> Sandbox::Analytics(AnalyticsService service) const {
  return services_->analytics.Records(service);
}

std::vector<LocalNotification> Sandbox::Schedule() const { return services_->scheduler.Schedule(); }

std::vector<LedgerEntry> Sandbox::Ledger() const { return services_->store.ledger.Entries(); }

// Refers to the live state, which can change as the game runs and ends with the sandbox; copy it
// to compare before and after.
const PhoneState& Sandbox::State() const { return services_->board.state; }
