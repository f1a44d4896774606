/*
 * Picks a chain and the card to serve it to. Choose leads a guided board to FollowGuide, a careful
 * player or a refused serve to Plan, and an untroubled casual player to Glance. When these find no
 * chain that suits a card, ServeWrongly picks one that does not. The candidates compete through
 * Best, with worths from Worth, and random draws come from the player's own generator.
 */
#include "tools/playtest/players/Player.h"

#include "tools/playtest/players/ChainSearch.h"
#include "tools/playtest/players/Worth.h"

namespace {

constexpr size_t kChainsWeighed = 10;
constexpr int kWrongChainsWeighed = 24;

constexpr int kCasualLongest = 6;
constexpr size_t kCasualChoices = 3;
constexpr float kCasualShareSeen = 0.6f, kCasualSlips = 0.07f;
constexpr float kPowerUpWhenAtALoss = 0.3f, kPowerUpOnAWhim = 0.02f;

// The best move offered so far.
struct Best {
  std::optional<Player::Move> move;
  float worth = 0;

  void Offer(Player::Move other, float otherWorth) {
    // The first offer is taken whatever its worth, so a move of -3.5 still beats having none. On a
    // tie the earlier offer stays.
    if (move && otherWorth <= worth) return;
    move = std::move(other);
    worth = otherWorth;
  }
};

// The few chains for a card that gain the most at once, each set of cells only once.
std::vector<std::pair<float, Chain>> Promising(const BoardView& view, const BoardView::Card& card) {
  std::vector<std::pair<float, Chain>> chains;
  for (int start = 0; start < std::ssize(view.cells); ++start) {
    for (Chain& chain : ChainSearch::Perfect(view, card, start, view.longest)) {
      // std::move is a mere cast here, so the chain is still whole when its worth is computed. It
      // is emptied when the pair is built.
      chains.emplace_back(Worth::OfServe(view, chain), std::move(chain));
    }
  }
  std::ranges::sort(chains, std::greater());
  std::vector<std::pair<float, Chain>> kept;
  for (auto& each : chains) {
    const auto sameCells = [&](const auto& other) { return std::ranges::is_permutation(other.second, each.second); };
    // The same cells threaded in another order count as one chain. As the list is sorted by
    // falling worth, the order that is kept is the one worth most.
    if (std::ranges::none_of(kept, sameCells)) kept.push_back(std::move(each));
    if (kept.size() == kChainsWeighed) break;
  }
  return kept;
}

}  // namespace

std::optional<Player::Move> Player::Choose(const BoardView& view, int refusals) {
  if (view.cards.empty()) return std::nullopt;
  if (view.IsGuided()) return FollowGuide(view);
  if (refusals > 0) {
    // Goes round the cards as refusals mount: with three cards, refusals 1, 2, 3 and 4 try cards
    // 0, 1, 2 and 0. If that card has no fitting chain, the plan below considers the others too.
    if (auto move = Plan(view, (refusals - 1) % view.cards.size())) return move;
  }
  if (kind_ == Kind::Careful || refusals > 0) {
    const auto move = Plan(view, std::nullopt);
    return move ? move : ServeWrongly(view, kWrongChainsWeighed);
  }
  // A slip skips the glance and so ends in a wrong serve, just as a glance that finds nothing
  // does.
  const auto move = random_.Value() < kCasualSlips ? std::nullopt : Glance(view);
  return move ? move : ServeWrongly(view, 1);
}

bool Player::WantsPowerUp(const std::optional<Move>& otherwise) {
  // A careful player stops at the first test and draws no random number.
  return kind_ == Kind::Casual &&
         random_.Value() < (otherwise && otherwise->perfect ? kPowerUpOnAWhim : kPowerUpWhenAtALoss);
}

// Threads everything that is lit. The cards may only wake once that is done.
std::optional<Player::Move> Player::FollowGuide(const BoardView& view) {
  const auto lit = static_cast<int>(std::ranges::count_if(view.cells, &BoardView::Cell::CanChain));
  const Chain chain = ChainSearch::Any(view, std::min(lit, view.longest), random_);
  if (chain.empty()) return std::nullopt;
  Best best;
  for (size_t card = 0; card < view.cards.size(); ++card) {
    const int mistakes = ChainSearch::Mistakes(view, chain, view.cards[card]);
    // Fewer mistakes are worth more: with 2, 0 and 1 mistakes the worths are -2, 0 and -1, and the
    // second card wins.
    best.Offer({chain, card, mistakes == 0}, static_cast<float>(-mistakes));
  }
  return best.move;
}

std::optional<Player::Move> Player::Plan(const BoardView& view, std::optional<size_t> onlyCard) {
  Best best;
  for (size_t card = 0; card < view.cards.size(); ++card) {
    // Without onlyCard, value_or yields the card itself, so no card is left out on that account.
    if (!view.cards[card].pressable || onlyCard.value_or(card) != card) continue;
    for (const auto& [worth, chain] : Promising(view, view.cards[card])) {
      best.Offer({chain, card, true}, worth + Worth::OfAftermath(view, chain, card));
    }
  }
  return best.move;
}

std::optional<Player::Move> Player::Glance(const BoardView& view) {
  std::vector<Move> seen;
  for (int start = 0; start < std::ssize(view.cells); ++start) {
    if (random_.Value() > kCasualShareSeen) continue;
    for (size_t card = 0; card < view.cards.size(); ++card) {
      const auto chains = ChainSearch::Perfect(view, view.cards[card], start, kCasualLongest);
      if (view.cards[card].pressable && !chains.empty())
        seen.push_back({chains[random_.Next() % chains.size()], card, true});
    }
  }
  Best best;
  for (size_t i = 0; i < kCasualChoices && !seen.empty(); ++i) {
    // Picks may repeat, so fewer than three different moves may be compared. What the board looks
    // like afterwards is not weighed.
    const Move& move = seen[random_.Next() % seen.size()];
    best.Offer(move, Worth::OfServe(view, move.chain));
  }
  return best.move;
}

// Gives one customer up, with a chain that stirs the board.
std::optional<Player::Move> Player::ServeWrongly(const BoardView& view, int tries) {
  Best best;
  for (int i = 0; i < tries; ++i) {
    // The upper end of Range is exclusive, hence the + 1. With bounds of 3 and 8, lengths 3 to 6
    // are drawn. If none is found at that length, the shortest is tried instead.
    Chain chain =
        ChainSearch::Any(view, random_.Range(view.shortest, std::min(view.longest, kCasualLongest) + 1), random_);
    if (chain.empty()) chain = ChainSearch::Any(view, view.shortest, random_);
    for (size_t card = 0; card < view.cards.size() && !chain.empty(); ++card) {
      // The card matters as well as the chain: giving up a customer whose patience is 1 spares the
      // penalty for losing that one besides.
      if (view.cards[card].pressable) best.Offer({chain, card}, Worth::OfAftermath(view, chain, card));
    }
  }
  return best.move;
}
