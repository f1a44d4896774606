/*
 * Plays by touch alone. Each move copies the tutorial hand while it is live, or else looks at the
 * board, drags a chain that suits a card and taps that card; if neither is possible, a little time
 * passes. Watching the hand runs the phone's frames, so the game goes on while the pupil looks.
 * Chains reach the screen through the same threading step, which clears an earlier selection
 * before it drags.
 */
#include "tests/support/Pupil.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/level/cards/OrderController.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/tutorial/TutorialHandController.h"
#include "game/level/tutorial/TutorialManager.h"
#include "tools/playtest/phone/Sight.h"
#include "tools/playtest/players/ChainSearch.h"

namespace {

Vec2 Fingertip() { return TutorialHandController::Instance->handSpriteRenderer->Object()->Position(); }
Vec2 OnScreen(Vec2 world) { return Camera::Main().WorldToScreen(world); }

// The longest perfect chain for the card, or an empty one.
Chain BestChain(const BoardView& view, const BoardView::Card& card) {
  Chain best;
  // Every cell is tried as a start. The strict comparison keeps the first of equally long chains,
  // so lengths 3, 5, 5 give the first 5.
  for (int start = 0; start < std::ssize(view.cells); ++start) {
    for (const Chain& chain : ChainSearch::Perfect(view, card, start, view.longest)) {
      if (chain.size() > best.size()) best = chain;
    }
  }
  return best;
}

}  // namespace

bool Pupil::SeesHand() {
  return TutorialHandController::Instance && TutorialHandController::Instance->handSpriteRenderer->IsLive();
}

void Pupil::FollowHand() {
  // Runs frames until the hand has rested, and answers where it went.
  const auto watch = [&](int restingFrames) {
    std::vector<Vec2> path;
    // A point is stored when the tip moves, and repeats are counted instead. With three resting
    // frames, the positions A A B B B B give the path A, B and end the watch. It also ends if the
    // hand disappears.
    for (int still = 0; still < restingFrames && SeesHand(); phone_.Frames()) {
      const Vec2 tip = OnScreen(Fingertip());
      still = !path.empty() && path.back() == tip ? still + 1 : 0;
      if (still == 0) path.push_back(tip);
    }
    return path;
  };
  // A little less than its pause at the end of a walk.
  const int pauseFrames = static_cast<int>(0.34f / phone_.frameSeconds);
  // This watch may begin in the middle of a walk, so its path is thrown away. It serves to reach a
  // rest, from which a whole round can be recorded.
  watch(pauseFrames);
  const Vec2 end = Fingertip();
  // A hand that leaves its resting point during this wait is walking over cells. One that stays is
  // pointing at a single thing, and one repeated frame is enough to read its place.
  const bool walks = phone_.WaitUntil([&] { return Fingertip() != end; }, 0.4f);
  const std::vector<Vec2> path = watch(walks ? pauseFrames : 1);
  // The path can be empty only if the hand was already gone when the watch began, so this return
  // also protects back() below.
  if (!SeesHand()) return;
  if (!walks) return phone_.Tap(path.back());

  Tiles cells;
  for (const Vec2 point : path) {
    for (const Tile& tile : GridManager::Instance->listTileController) {
      // Points are sampled once a frame, so many fall between cells and match nothing. A cell near
      // several points is taken once, in the order in which the hand reached it.
      const bool isOver = glm::distance(Sight::PositionOf(tile->Object()), point) < 12;
      if (isOver && std::ranges::count(cells, tile) == 0) cells.push_back(tile);
    }
  }
  Thread(cells);
  // On the box level the hand does not go on to the card.
  if (TutorialManager::Instance->ActiveTutorialType() == TutorialType::IngredientBox) TapCard(0);
}

void Pupil::Thread(const Tiles& cells) {
  std::vector<Vec2> path;
  for (const Tile& tile : cells) path.push_back(Sight::PositionOf(tile->Object()));
  // Tapping the first food of a chain cuts it back to that food, and the next tap drops it.
  for (int taps = 0; taps < 3 && !GridManager::Instance->selectedTileList.empty(); ++taps) {
    phone_.Tap(Sight::PositionOf(GridManager::Instance->selectedTileList.front()->Object()));
  }
  phone_.Drag(path);
}

void Pupil::Thread(const std::vector<Vec2>& coordinates) {
  Tiles cells;
  for (const Vec2 at : coordinates) cells.push_back(GridManager::Instance->GetTile(at));
  Thread(cells);
}

void Pupil::TapCard(size_t index) {
  const auto& cards = OrderManager::Instance->listOrderController;
  // An index past the last card taps nothing, but the three frames still pass.
  if (index < cards.size()) phone_.Tap(cards[index]->orderButton->Object(), 1);
  phone_.Frames(3);
}

bool Pupil::ServeAnOrder() {
  if (!GameManager::Instance || !GameManager::Instance->isInteractive || !GameManager::Instance->isGameStarted)
    return false;
  const BoardView view = BoardView::Look();
  for (const BoardView::Card& card : view.cards) {
    Tiles cells;
    // The chain holds indices into the view's cells, which are used here on the grid's list, so
    // both must keep the same order. The first card with any chain is served, even if a later card
    // has a longer one.
    for (const int cell : BestChain(view, card)) cells.push_back(GridManager::Instance->listTileController[cell]);
    if (cells.empty()) continue;
    Thread(cells);
    phone_.Tap(card.button, 1);
    return true;
  }
  return false;
}

void Pupil::Move() {
  if (SeesHand()) {
    FollowHand();
  } else if (!ServeAnOrder()) {
    phone_.Advance(0.1f);
  }
}

bool Pupil::PlayUntil(const std::function<bool()>& condition, int mostMoves) {
  // The condition is tested before each move and once more at the end, so it may be met by the
  // last move, and it must bear being asked again.
  for (int moves = 0; moves < mostMoves && !condition(); ++moves) Move();
  return condition();
}

void Pupil::Fumble(RandomGenerator& chance, int touches) {
  const auto anywhere = [&] {
    const bool isOnCards = chance.Value() < 0.3f;
    return OnScreen(isOnCards ? Vec2(chance.Range(1.2f, 3.5f), chance.Range(1.5f, 6.5f))
                              : Vec2(chance.Range(-3.0f, 3.0f), chance.Range(-5.5f, 0.0f)));
  };
  for (int i = 0; i < touches; ++i) {
    const int finger = chance.Range(0, 2);
    Vec2 at = anywhere();
    phone_.Press(at, finger);
    // The position is updated with each step, so the finger lifts where it last moved. With no
    // steps this is a plain touch.
    for (int steps = chance.Range(0, 3); steps > 0; --steps) phone_.MoveTo(at = anywhere(), finger);
    phone_.Lift(at, finger);
    if (chance.Value() < 0.3f) phone_.Tap(at);
  }
}
