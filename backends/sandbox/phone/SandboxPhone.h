/*
 * Puts several phone interfaces behind one object that keeps almost nothing itself. Questions are
 * answered from the switchboard's configuration and its offline check, while requests are written
 * into its state. The switchboard is held by reference, so it must outlive this object.
 */
#pragma once

#include "backends/sandbox/core/Switchboard.h"
#include "platform/DeepLinks.h"
#include "platform/Device.h"
#include "platform/Haptics.h"
#include "platform/ShareSheet.h"

// The phone's own small services. What a desktop cannot do is only noted; sharing copies the link.
class SandboxPhone : public Device, public Haptics, public ShareSheet, public DeepLinks, public Tracked {
 public:
  explicit SandboxPhone(Switchboard& board) : board_(board) {}

  PhonePlatform Platform() const override { return PhonePlatform::Android; }
  bool IsTestBuild() const override { return board_.config.testBuild; }
  bool IsNetworkReachable() const override { return !board_.IsOffline(); }
  std::string UniqueId() override;
  void CopyToClipboard(const std::string& text) override;
  void OpenUrl(const std::string& url) override;
  void SetTargetFrameRate(int framesPerSecond) override { board_.state.targetFrameRate = framesPerSecond; }
  void KeepScreenAwake() override { board_.state.screenStaysAwake = true; }

  // Play drops haptics while this is off, and they are not made up for later.
  void SetEnabled(bool enabled) override { vibrates_ = enabled; }
  void Play(Haptic haptic) override;

  void Share(const std::string& subject, const std::string& link, Callback<ShareResult, std::string> onResult) override;

  // The link the configuration names; SandboxInbox emits those for the running game through
  // `activated` instead.
  std::string LaunchLink() const override { return board_.config.link; }

 private:
  Switchboard& board_;
  bool vibrates_ = true;
};
