// Screens, buttons, user properties and free-form events.

#include "engine/core/EnumNames.h"
#include "engine/core/Runtime.h"
#include "game/services/FlagText.h"
#include "game/services/analytics/AnalyticsManager.h"
#include "game/services/analytics/Reports.h"

using Standard = EventAnalytics;

// Goes to event analytics alone; a screen change adds nothing to the design events.
void AnalyticsManager::Screen(const std::string& screen, const std::string& scene) {
  LogEvent(Standard::kScreenView, {{Standard::kScreenClass, scene}, {Standard::kScreenName, screen}});
}

// The scene uses the same parameter key as in Screen, so popups and screens can be grouped by
// scene alike.
void AnalyticsManager::PopUpClosed(const std::string& pName, const std::string& scene) {
  LogEvent("popup_closed", {{Standard::kScreenClass, scene}, {"popup", pName}});
}

void AnalyticsManager::BtnClick(const std::string& btnName) { LogEvent("btn_click", {{Standard::kValue, btnName}}); }

void AnalyticsManager::SetAUserProperty(const std::string& pName, const std::string& value) {
  // Reports::UserProperty isn't behind a muting helper, so the check has to stand here; Design
  // would have muted only itself.
  if (DEBUG) return;
  // The property is also sent as a design event, so a pName of "Level" with value "5" gives
  // "Property:Level:5".
  Design("Property:" + pName + ':' + value);
  Reports::UserProperty(pName, value);
}

void AnalyticsManager::SetUserEverPurchased(bool isPurchased) {
  // Sent both as a group and as a user property. The group names are what existing reports are
  // keyed on, so changing their spelling starts a new group.
  LogEvent(Standard::kJoinGroup, {{Standard::kGroupId, isPurchased ? "PurchasedUser" : "StandartUser"}});
  SetAUserProperty("UserPurchased", FlagText(isPurchased));
}

void AnalyticsManager::SetUserHasNonConsumable(bool has) { SetAUserProperty("UserHasNonConsumable", FlagText(has)); }

void AnalyticsManager::SetUserPurchasedConsumable(bool did) {
  SetAUserProperty("UserPurchasedConsumable", FlagText(did));
}

// The design path joins type and id with ':', while the event keeps them as two parameters.
void AnalyticsManager::Select(const std::string& type, const std::string& id) {
  Design("Selected:" + type + ':' + id);
  LogEvent(Standard::kSelectContent, {{Standard::kContentType, type}, {Standard::kItemId, id}});
}

// One of the calls that reach all three services; the attribution event carries no method.
void AnalyticsManager::Login(const std::string& method) {
  Design("login:" + method);
  LogEvent(Standard::kLogin, {{Standard::kMethod, method}});
  Attribute("af_login");
}

// The same string serves both services. Design gets its ':' separators unchanged, and LogEvent
// turns them into '_'.
void AnalyticsManager::Event(const std::string& eventString) {
  Design(eventString);
  LogEvent(eventString);
}

void AnalyticsManager::Event(const std::string& eventString, float eventValue) {
  Design(eventString, eventValue);
  LogEvent(eventString, {{Standard::kValue, static_cast<double>(eventValue)}});
}

// The value becomes the last part of the design path but stays a parameter of the event. Only the
// exact names "Claimed" and "shared" also reach attribution, so a change of case at the caller
// would end that report.
void AnalyticsManager::Event(const std::string& eventName, const std::string& eventValue) {
  Design(eventName + ':' + eventValue);
  LogEvent(eventName, {{Standard::kValue, eventValue}});
  if (eventName == "Claimed") Attribute("bonus_type", {{"bouns_type", eventValue}});
  if (eventName == "shared") Attribute("af_share", {{"af_description", "Social Share"}, {"platform", eventValue}});
}

// The parameter's name is chosen by the caller and becomes the key in the event. Event("a", "b",
// "c") sends the path "a:b:c" and the event "a" with b = "c".
void AnalyticsManager::Event(const std::string& eventName, const std::string& eventParameter,
                             const std::string& parameterValue) {
  Design(eventName + ':' + eventParameter + ':' + parameterValue);
  LogEvent(eventName, {{eventParameter, parameterValue}});
}

void AnalyticsManager::OrderSent(const std::string& success, int wrongs, int jokers) {
  // The path keeps the count as passed, while the event reports 0 wrongs for a "perfect" order.
  // With "perfect", 2 and 1, the path is "OrderSent:2:1" and wrong_count is 0.
  Design(fmt::format("OrderSent:{}:{}", wrongs, jokers));
  LogEvent("order_sent",
           {{"type", success}, {"wrong_count", success == "perfect" ? 0 : wrongs}, {"joker_count", jokers}});
}

void AnalyticsManager::WheelReward(ConsumeType type, int amount) {
  // The amount is part of the path here, not its value, so each pair of type and amount makes a
  // separate design event.
  Design(fmt::format("WheelReward:{}:{}", EnumName(type), amount));
  LogEvent("wheel_reward", {{"type", EnumName(type)}, {"amount", amount}});
}

void AnalyticsManager::DeepLinkOpened(const std::string& action) {
  Design("DeepLink:" + action);
  LogEvent("deep_link", {{Standard::kValue, action}});
}

// isEnemy changes only the parameter key of the event; the design path is the same for both kinds.
void AnalyticsManager::Unlock(const std::string& unlocked, bool isEnemy) {
  Design("Unlocked:" + unlocked);
  LogEvent("unlocked", {{isEnemy ? "enemy" : "collectible", unlocked}});
}

// The count is the value of the design event, not part of its path, so different counts share one
// path.
void AnalyticsManager::CountEvent(const std::string& eventName, const std::string& countedName, int count) {
  Design(eventName + ':' + countedName, count);
  LogEvent(eventName, {{"ItemType", countedName}, {Standard::kValue, count}});
}

void AnalyticsManager::CountEvent(const std::string& eventName, const std::string& countedName,
                                  const std::string& toolName, int count) {
  // The tool adds a third part to the path, which keeps these counts apart from those of the
  // shorter overload.
  Design(eventName + ':' + countedName + ':' + toolName, count);
  LogEvent(eventName, {{"ItemType", countedName}, {"ToolName", toolName}, {Standard::kValue, count}});
}
