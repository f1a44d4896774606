/*
 * Copies the running level into plain values and then answers questions from that copy alone. Look
 * reads the game's managers, which must exist by then, while the other methods touch only the view
 * they are called on. Cells, chain, owners and neighbours share one index, row times columns plus
 * column, so they can be used with each other directly.
 */
#include "tools/playtest/players/BoardView.h"

#include "engine/ui/Button.h"
#include "game/board/grid/GridManager.h"
#include "game/board/obstacles/ObstacleController.h"
#include "game/board/tile/TileController.h"
#include "game/board/vrell/VrellManager.h"
#include "game/level/cards/OrderController.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/targets/LevelTargetController.h"
#include "game/level/targets/LevelTargetManager.h"
#include "game/level/tutorial/TutorialManager.h"
#include "tools/playtest/phone/Sight.h"

namespace {

using Kind = BoardView::Cell::Kind;

// The order decides: an obstacle or a burned tile is named as such before food is considered.
// Frozen and hologram tiles still count as Food, and it is IsPlain that later tells them apart.
Kind KindOf(const TileController& tile) {
  if (!tile.IsTileAvailable()) return Kind::Gap;
  if (tile.IsConvertedObstacle()) return Kind::Obstacle;
  if (tile.isBurned) return Kind::Ash;
  return tile.IsTileOnlyFood() || tile.IsFrozen() || tile.IsHologram() ? Kind::Food : Kind::Unknown;
}

BoardView::Cell LookAt(const Tile& tile) {
  const TutorialManager& tutorial = *TutorialManager::Instance;
  return {.kind = KindOf(*tile),
          .food = tile->Food(),
          .obstacle = tile->obstacleController->obstacleType,
          .frozen = tile->IsFrozen(),
          .hologram = tile->IsHologram(),
          .dark = tutorial.isTutorialActive && std::ranges::count(tutorial.selectableTileList, tile) == 0,
          .screen = Sight::PositionOf(tile->Object())};
}

// Foods that the order does not list keep a need of zero. Whether the card can be pressed is
// judged at this moment, by whether a tap would reach its button.
BoardView::Card LookAt(const OrderController& card) {
  const Node button = card.orderButton->Object();
  BoardView::Card view{{}, card.orderData.IsCombo(), card.orderData.health, Sight::CanTap(button), button};
  for (const auto& entry : card.orderData.listFoodIngredientData) view.needs[Index(entry.foodType)] = entry.foodCount;
  return view;
}

}  // namespace

BoardView BoardView::Look() {
  const GridManager& grid = *GridManager::Instance;
  BoardView view{.columns = static_cast<int>(grid.size.x),
                 .rows = static_cast<int>(grid.size.y),
                 .shortest = VrellManager::Instance->minVrellSize,
                 .longest = VrellManager::Instance->maxVrellSize};
  view.cells.resize(static_cast<size_t>(view.columns) * view.rows);
  // Half way through a rebuild there is no board to speak of.
  if (grid.listTileController.size() != view.cells.size() || std::ranges::count(grid.listTileController, Tile()) > 0) {
    // All cells are still Gap here and there are no cards, which LevelPlay::TakeTurn takes as a
    // reason to wait.
    return view;
  }

  const auto indexOf = [&](const Tile& tile) { return tile->Row() * view.columns + tile->Column(); };
  for (const Tile& tile : grid.listTileController) view.cells[indexOf(tile)] = LookAt(tile);
  // This needs a pass of its own: the loop above replaces whole cells, and would set an owner
  // written earlier back to -1.
  for (const Tile& tile : grid.listTileController) {
    for (const Tile& covered : tile->obstacleController->myDependencies)
      view.cells[indexOf(covered)].owner = indexOf(tile);
  }
  for (const Tile& tile : grid.selectedTileList) view.chain.push_back(indexOf(tile));
  for (const auto& card : OrderManager::Instance->listOrderController) {
    // Empty slots and hidden cards are left out, so a position in `cards` is not a position in the
    // game's own list.
    if (card && Sight::IsShown(card->canvasGroup->Object())) view.cards.push_back(LookAt(*card));
  }
  for (const auto& goal : LevelTargetManager::Instance->ShownTargets()) {
    view.goals.push_back(*goal);
    // Keeps `amount` meaning what is left, whatever number a completed target still carries.
    if (goal->isTargetCompleted) view.goals.back().amount = 0;
  }
  return view;
}

// Column and row are checked before they are joined into an index, so that a step cannot wrap into
// another row. With 7 columns, cell 7 is column 0 of row 1, and its left neighbour is -1, not cell
// 6.
std::array<int, 8> BoardView::Around(int cell) const {
  static constexpr std::array<glm::ivec2, 8> kSteps{
      {{0, 1}, {0, -1}, {-1, 0}, {1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};
  std::array<int, 8> around{};
  std::ranges::transform(kSteps, around.begin(), [&](glm::ivec2 step) {
    const int x = cell % columns + step.x, y = cell / columns + step.y;
    return x < 0 || y < 0 || x >= columns || y >= rows ? -1 : y * columns + x;
  });
  return around;
}

// Works column by column from the bottom, moving only food: the foods that stay fill the lowest
// food places, and the places left over become Unknown. With food in rows 0 to 2 and row 0 served,
// row 0 gets the food of row 1, row 1 that of row 2, and row 2 is Unknown. Other kinds of cell
// stay put and food passes them. Cards, goals and chain are copied unchanged.
BoardView BoardView::After(const Chain& served) const {
  BoardView after = *this;
  for (int x = 0; x < columns; ++x) {
    std::vector<int> places, staying;
    for (int cell = x; cell < columns * rows; cell += columns) {
      if (cells[cell].kind != Kind::Food) continue;
      places.push_back(cell);
      if (std::ranges::count(served, cell) == 0) staying.push_back(cell);
    }
    for (size_t i = 0; i < places.size(); ++i) {
      after.cells[places[i]] = i < staying.size() ? cells[staying[i]] : Cell{Kind::Unknown};
    }
  }
  return after;
}

// One dark plain food is enough. Frozen foods, holograms and obstacles are ignored, as they cannot
// be chained in any case.
bool BoardView::IsGuided() const {
  return std::ranges::any_of(cells, [](const Cell& cell) { return cell.IsPlain() && cell.dark; });
}
