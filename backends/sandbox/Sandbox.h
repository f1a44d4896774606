#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backends/sandbox/Fault.h"
#include "backends/sandbox/Records.h"
#include "backends/sandbox/SandboxConfig.h"
#include "platform/NotificationScheduler.h"

class Runtime;

// Every online and phone service, kept on the local disk. Make it right after the Runtime, to which it provides them
// all, and destroy it after the Runtime. It throws std::runtime_error when its folder cannot be used.
class Sandbox {
 public:
  Sandbox(Runtime& runtime, SandboxConfig config);
  ~Sandbox();

  // What happens to the phone.
  void SetOffline(bool offline);
  void SetPaused(bool paused);
  // Drops a push or a link into the account's inbox, which is looked at once a second:
  // {"additionalData": {"defaultAction": "coin_100"}}, {"actionId": "coin_100"} or {"link": "tamreldumo://open?x"}.
  void Deliver(const std::string& json);

  // A fault is looked up when the answer is due, so one set ahead of the first frame also meets the start-up calls.
  // With `only`, it meets just the calls whose path or name contains that text.
  void SetFault(SandboxService service, Fault fault, std::string only = {});

  // The servers' side, past every access rule.
  void SetRemoteValue(const std::string& key, const std::string& json);
  std::optional<std::string> CloudValue(const std::string& path) const;
  void SetCloudValue(const std::string& path, const std::string& json);
  static std::string CloudUserId(const std::string& account);
  static std::string SocialId(const std::string& account);

  // What was recorded for this account, in this run and earlier ones.
  std::vector<AnalyticsRecord> Analytics(AnalyticsService service) const;
  std::vector<LocalNotification> Schedule() const;
  std::vector<LedgerEntry> Ledger() const;
  const PhoneState& State() const;

 private:
  struct Services;
  std::unique_ptr<Services> services_;
};
