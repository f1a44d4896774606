/*
 * Names the scenes, panels, popups, menu pages and level markers that screens are picked by;
 * renaming a scene value changes which scene is loaded.
 */
#pragma once

// A scene is loaded by its value's name.
enum class SceneNames { SplashScreen, Intro, MainMenu, GameScene };

enum class PanelType {
  CanvasBlocker,
  Debug,
  Settings,
  Achievement,
  StorePurchaseComplete,
  TrophyEarnDisplay,
  EventFinish,
};

// Shares the name Settings with PanelType, but the numbers differ, 0 here and 2 there, so the two
// must not be converted into each other.
enum class PanelPopupType {
  Settings,
  LevelSelect,
  LevelLeaveConfirmation,
  LevelLeave,
  LevelEndWin,
  LevelEndLose,
  DialogBox,
  Alert,
  MagicHat,
  PowerUpUse,
  Announce,
  Minimap,
  Heart,
  SupportStore,
  PowerUpStore,
  TipBox,
  TipBoxUpgrade,
  ExtraOrder,
  LuckySpin,
  Dumo,
  LevelComingSoon,
  LuckySpinWon,
  HelperBuyPopup,
  InGameStore,
  HeaderInGame,
  ValentinesDayMap,
  ValentinesOffer,
};

// The main menu's pages, left to right.
enum class MainMenuButtonType { Settings, Shop, Map, Achievements, Profile };

enum class LevelIndicatorType { Locked, Unlocked };
