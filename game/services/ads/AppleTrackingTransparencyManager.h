#pragma once

#include "engine/core/Runtime.h"

namespace Ads {

enum class ATTStatus { NotDetermined, Restricted, Denied, Authorized };

// The tracking permission, on a phone that has one.
struct AppleTrackingTransparencyManager {
  static AppleTrackingTransparencyManager& Instance() { return PerRun<AppleTrackingTransparencyManager>(); }

  bool HasIDFA() const { return !HasATT || Status == ATTStatus::NotDetermined || Status == ATTStatus::Authorized; }

  bool HasATT = false;
  ATTStatus Status = ATTStatus::NotDetermined;
};

}  // namespace Ads
