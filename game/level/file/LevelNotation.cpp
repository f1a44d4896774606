/*
 * Translates the short text forms of level files into board cells, spawn items, goals and orders.
 * Cells use single letters, while items, goals and orders use full names; both are looked up in
 * tables whose positions are the enum values. Prefixes for ice, hologram and box are peeled off
 * before the lookup. A word that does not parse, or a combination the board cannot hold, fails at
 * the given place.
 */
#include "game/level/file/LevelNotation.h"

#include <charconv>
#include <sstream>

#include <fmt/core.h>

namespace LevelNotation {
namespace {

// In the order of FoodType and of ObstacleType.
constexpr std::string_view kFoodLetters = "motpjbclk";
// Capitals keep these apart from the foods: "b" is bread and "B" is a balloon.
constexpr std::string_view kObstacleLetters = "#FXBH";
constexpr std::array<std::string_view, 9> kFoodNames{"meat",  "onion",  "tomato",  "pepper",  "joker",
                                                     "bread", "cheese", "lettuce", "meatball"};
constexpr std::array<std::string_view, 5> kObstacleNames{"box", "fire", "bomb", "balloon", "heart"};

// The index found becomes the enum value, so "o" at index 1 gives the second food. Reordering a
// table or its enum alone would silently change what existing levels mean.
template <class E>
std::optional<E> Lookup(const auto& table, const auto& word) {
  const auto found = std::ranges::find(table, word);
  return found == table.end() ? std::nullopt : std::optional(static_cast<E>(found - table.begin()));
}

// Leaves the text untouched when the prefix is absent, so calls can be chained.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Ice covers neither a box nor fire, and only a food can be a hologram.
bool IsPossible(const auto& item) {
  if (item.tileType != TileType::Obstacle) return true;
  const bool takesIce = item.obstacleType != ObstacleType::IngredientBox && item.obstacleType != ObstacleType::Fire;
  // "*X", a frozen bomb, passes; "*F" and "~X" do not.
  return !item.isHologram && (takesIce || !item.isFrozen);
}

std::optional<TileProperty> ParseCell(std::string_view token) {
  if (token == ".") return TileProperty{};
  // Alone it is an empty cell; behind a prefix, as in "#?" or "*?", it is a random food.
  if (token == "?") return TileProperty{.tileType = TileType::Empty};

  TileProperty cell;
  // The order of the prefixes is fixed: "*~m" is a frozen hologram of meat, while "~*m" leaves two
  // characters and is refused.
  cell.isFrozen = TakePrefix(token, "*");
  cell.isHologram = TakePrefix(token, "~");
  const bool isBox = TakePrefix(token, "#");
  if (token.size() != 1) return {};

  // "#m" is a box of meat. No obstacle type is set for it, so a box relies on the default of
  // TileProperty.
  cell.tileType = isBox ? TileType::Obstacle : TileType::Food;
  if (token == "?") {
    cell.isFoodRandom = true;
  } else if (const auto food = Lookup<FoodType>(kFoodLetters, token[0])) {
    if (isBox && food == FoodType::Joker) return {};
    cell.foodType = *food;
  } else {
    const auto obstacle = Lookup<ObstacleType>(kObstacleLetters, token[0]);
    // Behind "#" only a food or "?" makes sense, so "#F" is refused.
    if (isBox || !obstacle || obstacle == ObstacleType::IngredientBox) return {};
    cell.tileType = TileType::Obstacle;
    cell.obstacleType = *obstacle;
  }
  return cell;
}

int ReadNumber(const std::string& word, const DataNode& place) {
  int number = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, number);
  // The whole word must be used up: "3x" stops early and fails, as does an empty word.
  if (error != std::errc() || stop != end) place.Fail(fmt::format("\"{}\" is not a whole number", word));
  return number;
}

FoodIngredientsData ReadEntry(const std::string& count, const std::string& food, const DataNode& place) {
  FoodIngredientsData entry{.isFoodRandom = food == "any"};
  // An open count keeps its default, and CheckOrder treats a count that is not above 0 as one
  // still to be drawn.
  if (count != "?") {
    entry.foodCount = ReadNumber(count, place);
    if (entry.foodCount < 1) place.Fail("a count is at least 1");
  }
  if (!entry.isFoodRandom) {
    const auto type = Lookup<FoodType>(kFoodNames, food);
    if (!type) place.Fail(fmt::format("unknown food \"{}\"", food));
    entry.foodType = *type;
  }
  return entry;
}

}  // namespace

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    // Dropping empty pieces lets rows be aligned with extra spaces, and forgives the space after a
    // comma.
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

TileProperty ReadCell(const std::string& token, const DataNode& place) {
  const auto cell = ParseCell(token);
  if (!cell || !IsPossible(*cell)) place.Fail(fmt::format("unknown cell \"{}\"", token));
  return *cell;
}

FoodChanceDataInfo ReadItem(const std::string& name, const DataNode& place) {
  std::string_view rest = name;
  FoodChanceDataInfo item;
  // Here too the order counts: "frozen hologram meat" is known, "hologram frozen meat" is not.
  item.isFrozen = TakePrefix(rest, "frozen ");
  item.isHologram = TakePrefix(rest, "hologram ");
  const auto food = Lookup<FoodType>(kFoodNames, rest);
  const auto obstacle = Lookup<ObstacleType>(kObstacleNames, rest);
  if (food) item.foodType = *food;
  if (obstacle) {
    item.tileType = TileType::Obstacle;
    item.obstacleType = *obstacle;
  }
  if ((!food && !obstacle) || !IsPossible(item)) place.Fail(fmt::format("unknown item \"{}\"", name));
  return item;
}

LevelTargetProperty ReadGoal(const std::string& name, const DataNode& place) {
  // These two name a state instead of an item, so they count any food collected in it.
  if (name == "ice" || name == "hologram") {
    return {.levelTargetType = LevelTargetType::Block,
            .tileType = TileType::Empty,
            .isFrozen = name == "ice",
            .isHologram = name == "hologram",
            .isFoodEmpty = true};
  }
  const FoodChanceDataInfo item = ReadItem(name, place);
  const bool isObstacle = item.tileType == TileType::Obstacle;
  return {.levelTargetType = isObstacle ? LevelTargetType::Obstacle : LevelTargetType::Food,
          .tileType = item.tileType,
          // An opened box falls back on an obstacle goal of its food, and no box holds jokers.
          .foodType = isObstacle ? FoodType::Joker : item.foodType,
          .obstacleType = item.obstacleType,
          .isFrozen = item.isFrozen,
          .isHologram = item.isHologram,
          .isFoodEmpty = isObstacle};
}

OrderData ReadOrder(const DataNode& place, int patience) {
  const std::string text = place.Text();
  const size_t at = text.find('@');
  OrderData order;
  // "3 meat, 1 onion @5" gets patience 5. The number must follow the sign directly, as "@ 5" does
  // not parse.
  order.health = at == std::string::npos ? patience : ReadNumber(text.substr(at + 1), place);

  // Without a sign, at is npos and the whole text is taken.
  const auto entries = Split(text.substr(0, at), ',');
  for (const std::string& entry : entries) {
    const auto words = Split(entry);
    if (words.size() != 2) place.Fail("expected a count and a food, as in \"3 meat, 1 onion @5\"");
    if (words[0] == "combo") {
      if (entries.size() > 1) place.Fail("a combo order has one food");
      order.pinType = PinType::combo;
    }
    // "combo meat" has no number of its own, so a count of 2 stands in for the word.
    order.listFoodIngredientData.push_back(ReadEntry(order.IsCombo() ? "2" : words[0], words[1], place));
  }
  // Catches a text such as "@5", for which the loop above never ran.
  if (entries.empty()) place.Fail("the order has no food");
  return order;
}

}  // namespace LevelNotation
