#pragma once

#include <string>
#include <string_view>

struct NotificationTexts {
  std::string header, description;
};

// The texts of a notification key such as "DAY_3", in the player's language; empty for an unknown key.
NotificationTexts TextsOfNotification(std::string_view key);
