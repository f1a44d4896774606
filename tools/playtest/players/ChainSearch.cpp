/*
 * Finds chains by depth-first search with backtracking over a copied board, stepping to the
 * neighbours that BoardView::Around gives and using only cells that can be chained. One search
 * collects the chains that suit a card, another settles for the first of a given length, and a
 * separate count scores a finished chain against a card. The board itself is never changed.
 */
#include "tools/playtest/players/ChainSearch.h"

#include <numeric>

namespace {

// Counts the foods added over a whole walk, not the depth of one chain, so a walk that reaches it
// returns what it has found so far.
constexpr int kMostSteps = 400;

int Total(const BoardView::Card& card) { return std::accumulate(card.needs.begin(), card.needs.end(), 0); }

// A depth-first walk that only ever adds a food that the card still wants, or a joker.
struct PerfectWalk {
  const BoardView& view;
  BoardView::Card card;
  int shortest, longest;
  Chain chain;
  std::vector<Chain> found;
  int steps = 0;

  // For an ordinary card `shortest` and `longest` both equal the total of its needs. As a food is
  // added only while it is still wanted, a chain of that length fits, with jokers standing in for
  // whatever is left. Needs and chain are put back on the way out, so that the next branch starts
  // from the same state.
  void Visit(int cell) {
    if (cell < 0 || steps >= kMostSteps || !view.cells[cell].CanChain()) return;
    const FoodType food = view.cells[cell].food;
    int& wanted = card.needs[Index(food)];
    if ((food != FoodType::Joker && wanted == 0) || std::ranges::count(chain, cell) > 0) return;
    const int spent = food == FoodType::Joker || card.combo ? 0 : 1;
    ++steps;
    wanted -= spent;
    chain.push_back(cell);
    if (std::ssize(chain) >= shortest) found.push_back(chain);
    if (std::ssize(chain) < longest) {
      for (const int next : view.Around(cell)) Visit(next);
    }
    chain.pop_back();
    wanted += spent;
  }
};

// On success the chain is left at full length; on failure it is just as it was before the call.
bool Extend(const BoardView& view, Chain& chain, int cell, int length, RandomGenerator& random) {
  if (cell < 0 || !view.cells[cell].CanChain() || std::ranges::count(chain, cell) > 0) return false;
  chain.push_back(cell);
  if (std::ssize(chain) == length) return true;
  const auto around = view.Around(cell);
  // A random first neighbour varies the chains, and wrapping round still tries all eight: from 6
  // the order is 6, 7, 0 and on to 5.
  const int first = random.Range(0, 8);
  for (int i = 0; i < 8; ++i) {
    if (Extend(view, chain, around[(first + i) % 8], length, random)) return true;
  }
  chain.pop_back();
  return false;
}

}  // namespace

// A combo card takes any length in the board's range, an ordinary one exactly its total, so a card
// that needs four foods yields nothing when `longest` is 3.
std::vector<Chain> ChainSearch::Perfect(const BoardView& view, const BoardView::Card& card, int start, int longest) {
  const int shortest = card.combo ? view.shortest : Total(card);
  if (shortest > longest) return {};
  PerfectWalk walk{view, card, shortest, card.combo ? std::min(longest, view.longest) : shortest};
  walk.Visit(start);
  return std::move(walk.found);
}

bool ChainSearch::CanServe(const BoardView& view, const BoardView::Card& card) {
  for (int start = 0; start < std::ssize(view.cells); ++start) {
    // For a combo the shortest length will do, since any longer chain of its food contains a
    // shorter one.
    if (!Perfect(view, card, start, card.combo ? view.shortest : view.longest).empty()) return true;
  }
  return false;
}

Chain ChainSearch::Any(const BoardView& view, int length, RandomGenerator& random) {
  const int count = static_cast<int>(view.cells.size()), first = random.Range(0, count);
  Chain chain;
  for (int i = 0; i < count && length > 0; ++i) {
    if (Extend(view, chain, (first + i) % count, length, random)) break;
  }
  return chain;
}

// For a card that wants three Meat, the chain Meat, Joker and some other food scores 2: the other
// food is useless, and of the two Meat still lacking the joker covers one. A combo card's needs
// are not used up, and it never lacks anything.
int ChainSearch::Mistakes(const BoardView& view, const Chain& chain, const BoardView::Card& card) {
  auto needs = card.needs;
  int useless = 0, jokers = 0;
  for (const int cell : chain) {
    const FoodType food = view.cells[cell].food;
    if (food == FoodType::Joker) {
      ++jokers;
    } else if (needs[Index(food)] == 0) {
      ++useless;
    } else if (!card.combo) {
      --needs[Index(food)];
    }
  }
  return useless + (card.combo ? 0 : std::max(0, std::accumulate(needs.begin(), needs.end(), 0) - jokers));
}
