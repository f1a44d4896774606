#pragma once

#include <string>

#include "game/services/AppSetting.h"

namespace Ads {

// The name under which analytics knows the mediation service.
inline std::string NetworkName() { return AppSetting("adNetworkName"); }

}  // namespace Ads
