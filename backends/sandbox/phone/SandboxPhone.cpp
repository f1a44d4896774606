/*
 * Carries out phone requests by noting them in the switchboard's state; the clipboard and URLs
 * also go to a hook from the configuration when one is set. Sharing takes two steps: the
 * switchboard first answers with a fault or none, and only without a fault does a share sheet ask
 * whether to copy the link.
 */
#include "backends/sandbox/phone/SandboxPhone.h"

#include <random>

#include "engine/core/Runtime.h"
#include "platform/PhoneScreens.h"

// Drawn from the machine, not from the run's seed: two phones that play the same run must not share an id.
std::string SandboxPhone::UniqueId() {
  std::random_device machine;
  // Three draws, each padded to eight hex digits, make an id of 24 characters.
  return fmt::format("{:08x}{:08x}{:08x}", machine(), machine(), machine());
}

void SandboxPhone::CopyToClipboard(const std::string& text) {
  board_.state.clipboard = text;
  if (board_.config.copyToClipboard) board_.config.copyToClipboard(text);
}

void SandboxPhone::OpenUrl(const std::string& url) {
  board_.state.openedUrls.push_back(url);
  if (board_.config.openUrl) board_.config.openUrl(url);
}

void SandboxPhone::Play(Haptic haptic) {
  if (vibrates_) board_.state.haptics.push_back(haptic);
}

void SandboxPhone::Share(const std::string& subject, const std::string& link,
                         Callback<ShareResult, std::string> onResult) {
  // Captured by copy, because the answer may come after Share has returned.
  const auto onAnswer = [=, this](bool copies) {
    if (!copies) return onResult(ShareResult::NotShared, "");
    CopyToClipboard(link);
    onResult(ShareResult::Shared, "Clipboard");
  };
  board_.Answer(SandboxService::Share, "share", [=, this](Fault fault) {
    // Only Fail is known to mean that nothing was shared; after other faults the outcome stays
    // Unknown.
    if (fault != Fault::None) return onResult(fault == Fault::Fail ? ShareResult::NotShared : ShareResult::Unknown, "");
    Service<PhoneScreens>().ShowShareSheet(subject, link, Bind(this, onAnswer));
  });
}
