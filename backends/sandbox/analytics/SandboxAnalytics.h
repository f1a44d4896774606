#pragma once

#include "backends/sandbox/analytics/AnalyticsFile.h"
#include "platform/AdMediation.h"
#include "platform/EventAnalytics.h"
#include "platform/InstallAttribution.h"
#include "platform/ProductAnalytics.h"

// The three analytics services, each of which writes what it is told to its own file.
class SandboxAnalytics : public ProductAnalytics, public EventAnalytics, public InstallAttribution, public Tracked {
 public:
  SandboxAnalytics(const Switchboard& board, AdMediation& ads)
      : ads_(ads), product_(board, "product"), events_(board, "events"), attribution_(board, "attribution") {}

  void Initialize() override { product_.Append("start", {}); }
  void SubscribeToAdImpressions() override;
  void Design(const std::string& path, std::optional<double> value) override;
  void Progression(ProgressionStatus status, const std::vector<std::string>& parts, std::optional<int> score) override;
  void Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                const std::string& itemId) override;
  void Ad(AdAction action, AdType type, const std::string& network, const std::string& placement) override;
  bool Business(const BusinessEvent& event) override;

  void LogEvent(const std::string& name, const EventParameters& parameters) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;

  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;

  std::vector<AnalyticsRecord> Records(AnalyticsService service) const;

 private:
  AdMediation& ads_;
  AnalyticsFile product_, events_, attribution_;
};
