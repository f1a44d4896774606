/*
 * Turns each analytics call into a named line with values and appends it to the file of the
 * service it belongs to. Design, progression, resource, ad and sale lines go to the product file,
 * LogEvent and user properties to the events file, and SendEvent to the attribution file. A report
 * id is handed on to Append, which drops a line it already holds, so a caller may repeat such a
 * report. Business alone answers its caller, and does its own search for repeats.
 */
#include "backends/sandbox/analytics/SandboxAnalytics.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"

void SandboxAnalytics::SubscribeToAdImpressions() {
  // An empty impression leaves no line. Each subscription adds a listener, so a second one would
  // write every impression twice.
  ads_.impressions.Add(Bind(this, [this](const std::optional<AdImpression>& impression) {
    if (impression) product_.Append("impression", {{"unit", impression->adUnit}, {"revenue", impression->revenue}});
  }));
}

void SandboxAnalytics::Design(const std::string& path, std::optional<double> value, const std::string& reportId) {
  EventParameters values{{"path", path}};
  // A missing value is left out and not written as 0, so the two can be told apart in the records.
  if (value) values.push_back({"value", *value});
  product_.Append("design", values, reportId);
}

void SandboxAnalytics::Progression(ProgressionStatus status, const std::vector<std::string>& parts,
                                   std::optional<int> score, const std::string& reportId) {
  // The parts become one text: "world1", "level3" is written as "world1:level3".
  EventParameters values{{"status", EnumName(status)}, {"path", fmt::to_string(fmt::join(parts, ":"))}};
  if (score) values.push_back({"score", *score});
  product_.Append("progression", values, reportId);
}

void SandboxAnalytics::Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                                const std::string& itemId, const std::string& reportId) {
  product_.Append("resource",
                  {{"flow", EnumName(flow)},
                   {"currency", currency},
                   {"amount", amount},
                   {"itemType", itemType},
                   {"itemId", itemId}},
                  reportId);
}

// Carries no report id, so repeated calls each leave a line.
void SandboxAnalytics::Ad(AdAction action, AdType type, const std::string& network, const std::string& placement) {
  product_.Append(
      "ad", {{"action", EnumName(action)}, {"type", EnumName(type)}, {"network", network}, {"placement", placement}});
}

// The game drops the sale from what it owes once this answers true, so the sale is on the disk by then, also when it
// was told before.
bool SandboxAnalytics::Business(const BusinessEvent& event) {
  // Looks through this account's lines only. A sale without a transaction id matches none and is
  // appended each time it is told.
  const bool isTold =
      !event.transactionId.empty() && std::ranges::any_of(product_.Records(), [&](const AnalyticsRecord& record) {
        // Lines of other kinds have no transaction id, and at would throw on them, so contains is
        // asked first.
        return record.name == "business" && record.values.contains("transactionId") &&
               record.values.at("transactionId") == event.transactionId;
      });
  // Append may succeed and Sync fail. The answer is then false and the game tells the sale again;
  // this time it is found, so no second line is written and only Sync is retried.
  return (isTold || product_.Append("business", {{"currency", event.currency},
                                                 {"cents", event.cents},
                                                 {"itemType", event.itemType},
                                                 {"itemId", event.itemId},
                                                 {"cartType", event.cartType},
                                                 {"receipt", event.receipt},
                                                 {"signature", event.signature},
                                                 {"transactionId", event.transactionId}})) &&
         product_.Sync();
}

void SandboxAnalytics::LogEvent(const std::string& name, const EventParameters& parameters,
                                const std::string& reportId) {
  events_.Append(name, parameters, reportId);
}

void SandboxAnalytics::SetUserProperty(const std::string& name, const std::string& value, const std::string& reportId) {
  // The property's own name is the key of the single value, under one shared event name: level set
  // to 5 is kept as "user_property" with level 5.
  events_.Append("user_property", {{name, value}}, reportId);
}

void SandboxAnalytics::SendEvent(const std::string& name, const std::map<std::string, std::string>& values,
                                 const std::string& reportId) {
  EventParameters texts;
  for (const auto& [key, text] : values) texts.push_back({key, text});
  attribution_.Append(name, texts, reportId);
}

std::vector<AnalyticsRecord> SandboxAnalytics::Records(AnalyticsService service) const {
  // The order here has to follow the order of AnalyticsService, whose index picks the file.
  return std::array{&product_, &events_, &attribution_}[Index(service)]->Records();
}
