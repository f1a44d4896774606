#pragma once

#include "engine/core/Runtime.h"
#include "platform/AdMediation.h"

// The banner at the bottom of the screen.
namespace Ads::BannerAd {

inline void LoadBanner() { Service<AdMediation>().LoadBanner(); }
inline void Show() { Service<AdMediation>().SetBannerVisible(true); }
inline void Hide() { Service<AdMediation>().SetBannerVisible(false); }
inline void DestroyBanner() { Service<AdMediation>().DestroyBanner(); }

}  // namespace Ads::BannerAd
