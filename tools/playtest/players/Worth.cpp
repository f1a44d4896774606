/*
 * Puts a number on a chain so that moves can be compared. OfServe adds up what the chain clears at
 * once, and OfAftermath judges the board it leaves: holograms that can merge, customers who lose
 * patience and cards that can be served next. Goals are counted down on copies, which keeps one
 * goal from being credited too often and leaves the view unchanged for the next candidate.
 */
#include "tools/playtest/players/Worth.h"

#include <set>
#include <span>

#include "tools/playtest/players/ChainSearch.h"

namespace {

using Cell = BoardView::Cell;
using Goals = std::vector<LevelTargetProperty>;

// Things that can only be reached from one side of the board are worth more than foods, which are everywhere.
constexpr float kGoalFood = 1, kGoalIce = 3, kGoalObstacle = 4, kGoalHologram = 5;
constexpr float kAnyFood = 0.1f, kClearedCell = 0.4f, kBomb = 2, kSpentJoker = -0.4f, kMovedHologram = 0.3f;
// Negative values are costs. Losing a customer outweighs two further serves, 3.5 against 3.
constexpr float kNextServe = 1.5f, kLostCustomer = -3.5f, kImpatientCustomer = -0.8f;

// Counts one off the first goal that takes it, and answers whether that goal still needed it.
template <class Takes>
bool Feed(Goals& goals, const Takes& takes) {
  // With an amount of 1, the first call answers true and the second false. The search stops at the
  // first goal that takes the item, even if that one is already met.
  const auto goal = std::ranges::find_if(goals, takes);
  return goal != goals.end() && goal->amount-- > 0;
}

bool FeedFood(Goals& goals, const Cell& cell) {
  // Under ice a hologram does not count as one yet.
  return Feed(goals,
              [&](const auto& goal) { return goal.TakesFood(cell.food, cell.frozen, cell.hologram && !cell.frozen); });
}

float OfOpening(Goals& goals, const Cell& cell) {
  if (cell.obstacle == ObstacleType::Fire) return 0;
  const bool isGoal = Feed(goals, [&](const auto& goal) {
    return goal.levelTargetType == LevelTargetType::Obstacle && goal.obstacleType == cell.obstacle;
  });
  // A joker bomb that is also a goal gives 4 + 2 = 6, any other obstacle that is no goal 0.4. Fire
  // has left above without using up a goal.
  return (isGoal ? kGoalObstacle : 0) + (cell.obstacle == ObstacleType::JokerBomb ? kBomb : kClearedCell);
}

float OfHolograms(const BoardView& before, const BoardView& after) {
  Goals goals = before.goals;
  const auto canMerge = [&](int cell) { return cell >= 0 && after.cells[cell].hologram && !after.cells[cell].frozen; };
  std::set<int> merged;
  float worth = 0;
  for (int cell = 0; cell < std::ssize(after.cells); ++cell) {
    if (!canMerge(cell)) continue;
    if (after.cells[cell].screen != before.cells[cell].screen) worth += kMovedHologram;
    const auto around = after.Around(cell);
    for (const int side : std::span(around).first(4)) {
      if (!canMerge(side) || after.cells[side].food != after.cells[cell].food) continue;
      // A cell merges once. Of three equal holograms in a row, the first two make a pair and the
      // third is left over.
      if (merged.contains(cell) || merged.contains(side)) continue;
      merged.insert({cell, side});
      worth += FeedFood(goals, after.cells[cell]) ? kGoalHologram : kClearedCell;
    }
  }
  return worth;
}

}  // namespace

float Worth::OfServe(const BoardView& view, const Chain& chain) {
  Goals goals = view.goals;
  Chain melted, opened;
  const auto isNew = [](Chain& seen, int cell) {
    return std::ranges::count(seen, cell) == 0 && (seen.push_back(cell), true);
  };
  float worth = 0;
  for (const int link : chain) {
    const Cell& food = view.cells[link];
    // If a goal still needs two of a food, three of them give 1.1 + 1.1 + 0.1 = 2.3. A joker that
    // feeds no goal comes to 0.1 - 0.4 = -0.3.
    worth += kAnyFood + (FeedFood(goals, food) ? kGoalFood : food.food == FoodType::Joker ? kSpentJoker : 0);
    const auto around = view.Around(link);
    for (const int side : std::span(around).first(4)) {
      if (side < 0) continue;
      const Cell& cell = view.cells[side];
      if (cell.frozen && isNew(melted, side)) worth += FeedFood(goals, cell) ? kGoalIce : kClearedCell;
      // Obstacles are told apart by owner, so one that covers several cells, or touches several
      // links, is counted once.
      if (cell.kind == Cell::Kind::Obstacle && isNew(opened, cell.owner)) worth += OfOpening(goals, cell);
    }
  }
  return worth;
}

float Worth::OfAftermath(const BoardView& view, const Chain& chain, size_t servedCard) {
  const BoardView after = view.After(chain);
  float worth = OfHolograms(view, after);
  for (size_t i = 0; i < view.cards.size(); ++i) {
    const BoardView::Card& card = view.cards[i];
    if (i == servedCard) continue;
    if (card.patience == 1) {
      worth += kLostCustomer;
    } else {
      // A waiting card with patience 2 that can be served next gives -0.8 + 1.5 = 0.7. Beside
      // another with patience 1, the two come to -2.8.
      worth += (card.patience == 2 ? kImpatientCustomer : 0) + (ChainSearch::CanServe(after, card) ? kNextServe : 0);
    }
  }
  return worth;
}
