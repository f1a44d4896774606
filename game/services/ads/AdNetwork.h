#pragma once

#include <string>

#include "game/services/AppSetting.h"

namespace Ads {

// The name under which analytics knows the mediation service.
inline std::string NetworkName() { return AppSetting("adNetworkName"); }

// How long, in real seconds, the service may take to open an ad that it was asked to show. One that it never opens
// would otherwise hold the game still for good.
inline constexpr float kOpenLimitSeconds = 10;

}  // namespace Ads
