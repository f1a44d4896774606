#pragma once

// A numbered level of the map, or one of the seasonal event.
enum class GameType { Main, Event };

enum class LevelTargetType { Empty, Food, Obstacle, Block, Collectable, Order };

// The kind of an order card; combo is the all-you-can-eat card.
enum class PinType { normal, combo, sortingImportant, ENUM_LENGTH };

// A customer's mood.
enum class OrderProcessState { UnPatient, Angry, Patient };
