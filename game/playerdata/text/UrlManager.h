#pragma once

#include <string>
#include <string_view>

// Opens addresses in the phone's own apps.
namespace UrlManager {

// The game's page in each store.
std::string AndroidUrl();
std::string IOSUrl();

void RateUsURL();
void OpenWWWURL(const std::string& url);
// Each of these opens the address only on its own platform.
void OpenAndroidURL(const std::string& url);
void OpenIosURL(const std::string& url);
void SendEmail(const std::string& email, std::string_view subject, std::string_view body);
// Mail apps do not read "+" as a space, so a space becomes "%20".
std::string MyEscapeURL(std::string_view url);

}  // namespace UrlManager
