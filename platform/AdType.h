#pragma once

// The two kinds of full-screen ad. The names are sent to analytics.
enum class AdType { RewardedVideo, Interstitial };
