#pragma once

// The sorting orders of the whole game, back to front. A screen may use the few numbers after its own.
namespace sorting {

inline constexpr int kBackdrop = -100;
inline constexpr int kMenu = 0;
inline constexpr int kBoard = 0;  // plates, border, foods and effects take 0 to 99
inline constexpr int kHud = 1000;
inline constexpr int kOrders = 1022;
inline constexpr int kTargets = 1023;
inline constexpr int kFocusOverlay = 1030;
inline constexpr int kFocused = 1040;  // what the render features lift; focused orders and targets are 1049 and 1050
inline constexpr int kChef = 1060;
inline constexpr int kPowerUps = 1070;
inline constexpr int kFlyingIcons = 1080;
inline constexpr int kTutorial = 1090;
inline constexpr int kPage = 1100;   // a full-screen page over its scene
inline constexpr int kPopup = 1200;  // a popup opened from a scene or a page
inline constexpr int kPopupOverPopup = 1300;
inline constexpr int kStore = 1400;
inline constexpr int kHeader = 1500;
inline constexpr int kReward = 1600;
inline constexpr int kDeveloper = 1700;
inline constexpr int kPurchaseBlocker = 1800;
inline constexpr int kLoading = 1900;
inline constexpr int kPhone = 2000;  // ads and the phone's own sheets

}  // namespace sorting
