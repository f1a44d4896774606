/*
 * Puts three service interfaces on one object, so that a single place can read back what was told
 * to any of them. The calls differ in the file they write to and the values they carry;
 * AnalyticsFile does the writing, the dropping of repeats and the reading.
 */
#pragma once

#include "backends/sandbox/analytics/AnalyticsFile.h"
#include "platform/AdMediation.h"
#include "platform/EventAnalytics.h"
#include "platform/InstallAttribution.h"
#include "platform/ProductAnalytics.h"

// The three analytics services, each of which writes what it is told to its own file.
class SandboxAnalytics : public ProductAnalytics, public EventAnalytics, public InstallAttribution, public Tracked {
 public:
  // Opens no file: each is made by its first line. The ads are kept by reference and must outlive
  // this object.
  SandboxAnalytics(const Switchboard& board, AdMediation& ads)
      : ads_(ads),
        product_(board, "analytics/product.jsonl"),
        events_(board, "analytics/events.jsonl"),
        attribution_(board, "analytics/attribution.jsonl") {}

  // Has no report id, so each call adds a start line.
  void Initialize() override { product_.Append("start", {}); }
  void SubscribeToAdImpressions() override;
  void Design(const std::string& path, std::optional<double> value, const std::string& reportId) override;
  void Progression(ProgressionStatus status, const std::vector<std::string>& parts, std::optional<int> score,
                   const std::string& reportId) override;
  void Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                const std::string& itemId, const std::string& reportId) override;
  void Ad(AdAction action, AdType type, const std::string& network, const std::string& placement) override;
  bool Business(const BusinessEvent& event) override;

  void LogEvent(const std::string& name, const EventParameters& parameters, const std::string& reportId) override;
  void SetUserProperty(const std::string& name, const std::string& value, const std::string& reportId) override;

  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values,
                 const std::string& reportId) override;

  // Reads the file afresh at each call, so it also shows lines this account wrote in earlier runs.
  std::vector<AnalyticsRecord> Records(AnalyticsService service) const;

 private:
  AdMediation& ads_;
  // Repeats are looked for within one file, so the same report id can stand once in each of the
  // three.
  AnalyticsFile product_, events_, attribution_;
};
