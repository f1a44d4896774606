#pragma once

#include "backends/sandbox/core/Switchboard.h"
#include "platform/RemoteConfiguration.h"

// Remote configuration from remote-config.json in the services folder, which is written at the first start and then
// anybody's to edit. Every fetch reads it anew, so an edit shows at the next start.
class SandboxRemoteConfig : public RemoteConfiguration {
 public:
  explicit SandboxRemoteConfig(Switchboard& board);

  void SetDefaults(std::map<std::string, std::string> defaults, Callback<Outcome> onSet) override;
  void Fetch(TimeSpan cacheExpiry, Callback<Outcome> onFetched) override;
  void Activate(Callback<Outcome> onActivated) override;
  std::optional<std::string> Value(const std::string& key) const override;

  void SetServerValue(const std::string& key, const std::string& json);

 private:
  Outcome Download();

  Switchboard& board_;
  std::filesystem::path file_;
  std::map<std::string, std::string> defaults_, active_;
};
