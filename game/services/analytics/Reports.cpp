/*
 * Turns each call into a JSON object whose "to" field names the receiving service, and hands it to
 * Tell. Tell either passes the object straight to Send or writes it as text into the player's
 * record; SendKept later parses that text and goes through the same Send. The field names written
 * by the public functions must therefore match those that Send reads, and a change to them also
 * affects reports already waiting in a record.
 */
#include "game/services/analytics/Reports.h"

#include <nlohmann/json.hpp>

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "platform/Device.h"
#include "platform/InstallAttribution.h"
#include "platform/PushNotifications.h"

using nlohmann::json;

namespace {

// The reports of one run are told apart from every other's by a source of their own, as its changes are.
struct ReportIds {
  // Empty until the first id of the run is needed; NextId then fills it once from the device.
  std::string source;
  int latest = 0;
};

std::string NextId() {
  ReportIds& ids = PerRun<ReportIds>();
  if (ids.source.empty()) ids.source = Service<Device>().UniqueId();
  // The counter is raised before use, so a source "ab" gives "ab:r1", then "ab:r2".
  return fmt::format("{}:r{}", ids.source, ++ids.latest);
}

json ParametersJson(const EventParameters& parameters) {
  json list = json::array();
  for (const EventParameter& each : parameters) {
    // The visit stores the value in its own JSON type, which is how ParametersOf can tell a number
    // from a text when it reads the list back.
    std::visit([&](const auto& value) { list.push_back({{"name", each.name}, {"value", value}}); }, each.value);
  }
  return list;
}

EventParameters ParametersOf(const json& list) {
  EventParameters parameters;
  for (const json& each : list) {
    const json& value = each.at("value");
    EventParameter& parameter = parameters.emplace_back(each.at("name").get<std::string>());
    // An integer and a float never both match, so 3 comes back as int and 3.0 as double, also
    // after a trip through text, since the library writes the latter as "3.0". A value of another
    // JSON type leaves the parameter's default.
    if (value.is_number_integer()) parameter.value = value.get<int>();
    if (value.is_number_float()) parameter.value = value.get<double>();
    if (value.is_string()) parameter.value = value.get<std::string>();
  }
  return parameters;
}

template <class T>
std::optional<T> OptionalOf(const json& report, const char* name) {
  // A missing field gives no value, but a field of the wrong type still throws.
  return report.contains(name) ? std::optional(report.at(name).get<T>()) : std::nullopt;
}

template <class E>
E EnumOf(const json& report, const char* name) {
  // Enums are kept by name, so a waiting report no longer parses once its enum value is renamed.
  const auto value = ParseEnum<E>(report.at(name).get<std::string>());
  if (!value) throw std::runtime_error(fmt::format("no such {}", name));
  return *value;
}

std::string TextOf(const json& report, const char* name) { return report.at(name).get<std::string>(); }

// The id is empty for a report sent at once. A missing field throws, because the fields are read
// with at().
void Send(const json& report, const std::string& id) {
  const std::string to = TextOf(report, "to");
  if (to == "design") {
    Service<ProductAnalytics>().Design(TextOf(report, "path"), OptionalOf<double>(report, "value"), id);
  } else if (to == "progression") {
    Service<ProductAnalytics>().Progression(EnumOf<ProgressionStatus>(report, "status"),
                                            report.at("parts").get<std::vector<std::string>>(),
                                            OptionalOf<int>(report, "score"), id);
  } else if (to == "resource") {
    Service<ProductAnalytics>().Resource(EnumOf<ResourceFlow>(report, "flow"), TextOf(report, "currency"),
                                         report.at("amount").get<int>(), TextOf(report, "itemType"),
                                         TextOf(report, "itemId"), id);
  } else if (to == "event") {
    Service<EventAnalytics>().LogEvent(TextOf(report, "name"), ParametersOf(report.at("parameters")), id);
  } else if (to == "property") {
    Service<EventAnalytics>().SetUserProperty(TextOf(report, "name"), TextOf(report, "value"), id);
  } else if (to == "attribution") {
    Service<InstallAttribution>().SendEvent(TextOf(report, "name"),
                                            report.at("values").get<std::map<std::string, std::string>>(), id);
  } else if (to == "tag") {
    Service<PushNotifications>().SendTag(TextOf(report, "name"), TextOf(report, "value"), id);
  } else {
    throw std::runtime_error("no service takes " + to);
  }
}

// Inside a change that is saved once, the report waits in the record for that save.
void Tell(json report) {
  const Ref<DataManager>& data = DataManager::Instance;
  // Without a DataManager there is no record to wait in, so the report goes out at once as well.
  if (!data || !data->IsHolding()) return Send(report, "");
  report["id"] = NextId();
  // The text is compact, and bytes that are not valid UTF-8 are replaced; with the library's
  // default handler, dump would throw on them, and the report would be lost in the middle of the
  // change.
  DataManager::User().unsentReports.push_back(report.dump(-1, ' ', false, json::error_handler_t::replace));
}

}  // namespace

void Reports::Design(const std::string& path, std::optional<double> value) {
  json report{{"to", "design"}, {"path", path}};
  // The field is left out when there is no value, which OptionalOf reads back as none. A value of
  // 0 is written and stays distinct from that.
  if (value) report["value"] = *value;
  Tell(std::move(report));
}

void Reports::Progression(ProgressionStatus status, const std::vector<std::string>& parts, std::optional<int> score) {
  json report{{"to", "progression"}, {"status", EnumName(status)}, {"parts", parts}};
  if (score) report["score"] = *score;
  Tell(std::move(report));
}

void Reports::Resource(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                       const std::string& itemId) {
  Tell({{"to", "resource"},
        {"flow", EnumName(flow)},
        {"currency", currency},
        {"amount", amount},
        {"itemType", itemType},
        {"itemId", itemId}});
}

void Reports::Event(const std::string& name, const EventParameters& parameters) {
  Tell({{"to", "event"}, {"name", name}, {"parameters", ParametersJson(parameters)}});
}

void Reports::UserProperty(const std::string& name, const std::string& value) {
  Tell({{"to", "property"}, {"name", name}, {"value", value}});
}

void Reports::Attribution(const std::string& name, const std::map<std::string, std::string>& values) {
  Tell({{"to", "attribution"}, {"name", name}, {"values", values}});
}

void Reports::PushTag(const std::string& name, const std::string& value) {
  Tell({{"to", "tag"}, {"name", name}, {"value", value}});
}

// Done is returned on both paths: a text that can't be parsed, has no id or names an unknown
// service is logged and given up.
DataManager::Duty Reports::SendKept(const std::string& text) {
  try {
    const json report = json::parse(text);
    Send(report, TextOf(report, "id"));
  } catch (const std::exception& error) {
    Log::Warning("Reports => Cannot send {}: {}", text, error.what());  // telling it again would not mend it
  }
  return DataManager::Duty::Done;
}
