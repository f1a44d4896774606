#pragma once

// What a cell can hold, and the helpers that act on cells. The numbers index tables and saved lists: only append.

// None is a gap in the board's rectangle.
enum class TileType { None, Empty, Food, Obstacle };

enum class FoodType { Meat, Onion, Tomato, Pepper, Joker, Bread, Cheese, Lettuce, Meatball };

enum class ObstacleType { IngredientBox, Fire, JokerBomb, Balloon, ValentineHeart };

// Used during a level.
enum class PowerUpType { Mouth, Pan, MagicHat };

// Picked before a level.
enum class SupportType { Bomb, Joker };

// Why a cell's food turns into another.
enum class Converter { MagicHat, HologramMerge, ObstacleOpen };

// The pieces of the board's border.
enum class OutlineType { Flat, Convex, Concave, FlatMerger };
