#include "tools/playtest/players/LevelPlay.h"

#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/tutorial/TutorialManager.h"
#include "tools/playtest/phone/Phone.h"
#include "tools/playtest/phone/Popups.h"
#include "tools/playtest/players/ChainSearch.h"
#include "tools/playtest/players/PowerUpPlay.h"

namespace {

constexpr double kStuckAfterSeconds = 60;
constexpr int kMostServes = 400;
constexpr int kFramesBetweenLooks = 4;

int ServedSoFar() { return OrderManager::Instance->CorrectOrder + OrderManager::Instance->WrongOrder; }

}  // namespace

LevelPlay::Ending LevelPlay::PlayToEnd() {
  while (serves_ < kMostServes) {
    if (const Ending ending = PlayMove(); ending != Ending::None) return ending;
  }
  return Ending::Stuck;
}

LevelPlay::Ending LevelPlay::PlayMove() {
  const int before = serves_;
  for (const double end = phone_.SecondsPlayed() + kStuckAfterSeconds; phone_.SecondsPlayed() < end;) {
    if (Popups::Open(PanelPopupType::LevelEndWin)) return Ending::Won;
    if (Popups::Open(PanelPopupType::LevelEndLose)) return Ending::Lost;
    if (Popups::Open(PanelPopupType::ExtraOrder)) {
      Popups::Tap(phone_, PanelPopupType::ExtraOrder, "Close");
    } else if (IsMyTurn()) {
      TakeTurn();
    }
    if (serves_ > before) return Ending::None;
    phone_.Frames(kFramesBetweenLooks);
  }
  return Ending::Stuck;
}

// Input is on, or a tutorial has lit some cells or woken a card.
bool LevelPlay::IsMyTurn() {
  const Ref<GameManager>& game = GameManager::Instance;
  return game && game->isGameStarted && !game->IsInputLocked() &&
         (game->isInteractive || TutorialManager::Instance->isTutorialActive);
}

void LevelPlay::TakeTurn() {
  const BoardView view = BoardView::Look();
  if (view.cards.empty()) return;
  if (beforeMove) beforeMove(view);
  // With every cell dark, a tutorial wants the skewer as it stands.
  if (std::ranges::none_of(view.cells, &BoardView::Cell::CanChain) && !view.chain.empty()) {
    Serve(view.chain, {});
    return;
  }
  const auto move = player_.Choose(view, refusals_);
  if (player_.WantsPowerUp(move) && UseAnOwnedPowerUp(phone_, view, player_.Whim())) return;
  if (!move || !Thread(view, move->chain)) return;
  refusals_ = Serve(move->chain, view.cards[move->card].button) ? 0 : refusals_ + 1;
}

bool LevelPlay::Thread(const BoardView& view, const Chain& chain) {
  // The first tap cuts an old chain back to its first food, and the second drops that.
  if (view.chain.size() > 1) phone_.Tap(view.cells[view.chain[0]].screen);
  if (!view.chain.empty()) phone_.Tap(view.cells[view.chain[0]].screen);
  std::vector<Vec2> path;
  for (const int cell : chain) path.push_back(view.cells[cell].screen);
  phone_.Drag(path);
  return GameManager::Instance && BoardView::Look().chain == chain;
}

// Presses the card, or when that one does not answer, the best fit among those that do.
bool LevelPlay::Serve(const Chain& chain, const Node& card) {
  BoardView view = BoardView::Look();
  std::erase_if(view.cards, [](const BoardView::Card& each) { return !each.pressable; });
  if (view.cards.empty()) return false;
  const auto best = std::ranges::min_element(view.cards, {}, [&](const BoardView::Card& each) {
    return each.button == card ? -1 : ChainSearch::Mistakes(view, chain, each);
  });
  const int before = ServedSoFar();
  if (!phone_.Tap(best->button, 1) || ServedSoFar() == before) return false;
  ++serves_;
  return true;
}
