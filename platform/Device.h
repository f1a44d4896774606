#pragma once

#include <string>

#include "engine/core/Callback.h"

enum class PhonePlatform { Android, IOS };

// The phone itself, and the game as an app on it.
class Device {
 public:
  virtual ~Device() = default;

  virtual PhonePlatform Platform() const = 0;
  // Whether this is a sandboxed test build, not one from the store.
  virtual bool IsTestBuild() const = 0;
  virtual bool IsNetworkReachable() const = 0;
  // A new id that no other call answers, on this phone or any other.
  virtual std::string UniqueId() = 0;

  virtual void CopyToClipboard(const std::string& text) = 0;
  // Opens a web or mail address in the phone's own app for it.
  virtual void OpenUrl(const std::string& url) = 0;

  virtual void SetTargetFrameRate(int framesPerSecond) = 0;
  virtual void KeepScreenAwake() = 0;

  // True when the game goes to the background, false when it comes back.
  Signal<bool> pauseChanged;
};
