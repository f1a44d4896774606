#pragma once

#include <string>
#include <variant>
#include <vector>

struct EventParameter {
  std::string name;
  std::variant<int, double, std::string> value;
};
using EventParameters = std::vector<EventParameter>;

// The analytics service that takes named events and user properties. It never answers. A report that carries an id
// (`reportId`) is dropped when the service holds one of that id already; one with an empty id is always taken.
class EventAnalytics {
 public:
  // The events and the parameters that the service itself knows.
  static constexpr const char* kAppOpen = "app_open";
  static constexpr const char* kScreenView = "screen_view";
  static constexpr const char* kJoinGroup = "join_group";
  static constexpr const char* kSelectContent = "select_content";
  static constexpr const char* kLogin = "login";
  static constexpr const char* kTutorialBegin = "tutorial_begin";
  static constexpr const char* kTutorialComplete = "tutorial_complete";
  static constexpr const char* kEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";

  static constexpr const char* kValue = "value";
  static constexpr const char* kScore = "score";
  static constexpr const char* kScreenClass = "screen_class";
  static constexpr const char* kScreenName = "screen_name";
  static constexpr const char* kGroupId = "group_id";
  static constexpr const char* kContentType = "content_type";
  static constexpr const char* kItemId = "item_id";
  static constexpr const char* kMethod = "method";

  virtual ~EventAnalytics() = default;

  virtual void LogEvent(const std::string& name, const EventParameters& parameters, const std::string& reportId) = 0;
  virtual void SetUserProperty(const std::string& name, const std::string& value, const std::string& reportId) = 0;
};
