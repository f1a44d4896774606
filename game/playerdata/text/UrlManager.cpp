/*
 * Builds addresses and hands them to the phone through OpenWWWURL, which the other opening
 * functions share. The store pages come from the app's settings.
 */
#include "game/playerdata/text/UrlManager.h"

#include <cctype>

#include "engine/core/Runtime.h"
#include "game/services/AppSetting.h"
#include "platform/Device.h"

std::string UrlManager::AndroidUrl() { return AppSetting("androidStoreUrl"); }

std::string UrlManager::IOSUrl() { return AppSetting("iosStoreUrl"); }

void UrlManager::RateUsURL() { OpenWWWURL(AndroidUrl()); }

void UrlManager::OpenWWWURL(const std::string& url) { Service<Device>().OpenUrl(url); }

void UrlManager::OpenAndroidURL(const std::string& url) {
  if (Service<Device>().Platform() == PhonePlatform::Android) OpenWWWURL(url);
}

void UrlManager::OpenIosURL(const std::string& url) {
  if (Service<Device>().Platform() == PhonePlatform::IOS) OpenWWWURL(url);
}

void UrlManager::SendEmail(const std::string& email, std::string_view subject, std::string_view body) {
  // Only the subject and the body are escaped, as a bare "&" in them would start a new field. The
  // email goes in as given.
  OpenWWWURL(fmt::format("mailto:{}?subject={}&body={}", email, MyEscapeURL(subject), MyEscapeURL(body)));
}

std::string UrlManager::MyEscapeURL(std::string_view url) {
  std::string escaped;
  for (const char letter : url) {
    // std::isalnum is undefined for negative values, which a plain char can have. The limit of
    // 0x80 keeps the locale from accepting further letters.
    const auto byte = static_cast<unsigned char>(letter);
    const bool isSafe = (byte < 0x80 && std::isalnum(byte)) || letter == '-' || letter == '_' || letter == '.';
    // Text is escaped byte by byte: "a b" becomes "a%20b", and a UTF-8 "é" becomes "%C3%A9".
    escaped += isSafe ? std::string(1, letter) : fmt::format("%{:02X}", byte);
  }
  return escaped;
}
