#pragma once

// The quests' own kinds of progress. Foods, obstacles and helpers count as kinds too.
enum class QuestType {
  Collectibles,
  Vegan,
  PerfectOrder,
  OrderStreak,
  Star,
  LevelStreak,
  FlawlessLevel,
  Infinite,
  Levels,
  Time,
  Ads,
  Rank,
  Share,
  Frozen,
  Hologram,
  OneWayTicket,
  ChampionOfLevel,
  VrellSize,
  Purchase,
  AdWatch,
};

enum class TrophyStateType { Lock, Bronze, Silver, Gold };

enum class TrophyShapeType { Normal, Fat, Super, Thin };
