#pragma once

#include <string>
#include <string_view>

#include "engine/storage/Content.h"

inline constexpr std::string_view kAppSettingsFile = "settings.json";

// A key or an address of this deployment, such as "privacyPolicyUrl".
inline std::string AppSetting(std::string_view key) { return Content::Load(kAppSettingsFile)[key].Text(); }
