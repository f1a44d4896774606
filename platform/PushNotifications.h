#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/Callback.h"

struct OpenedPush {
  // Set when the player pressed one of the notification's buttons.
  std::optional<std::string> actionId;
  std::map<std::string, std::string> additionalData;
};

struct PushSettings {
  std::string appId;
  bool promptsForPermission = true;
  // Whether a push that arrives while the game is in front is shown as an ordinary notification.
  bool showsInFront = false;
};

// The push-notification service.
class PushNotifications {
 public:
  virtual ~PushNotifications() = default;

  virtual void Initialize(const PushSettings& settings, Callback<OpenedPush> onOpened) = 0;
  virtual void ClearShown() = 0;
  // A tag that carries an id (`reportId`) is dropped when the service holds one of that id already; one with an empty
  // id is always taken.
  virtual void SendTag(const std::string& name, const std::string& value, const std::string& reportId) = 0;
};
