#include <fmt/format.h>

#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "game/board/grid/GridCreateHandler.h"
#include "game/board/powerups/MagicCardController.h"
#include "game/board/powerups/MagicCardManager.h"
#include "game/level/flow/GameManager.h"
#include "game/meta/event/GameEventManager.h"
#include "game/meta/map/MapManager.h"
#include "game/playerdata/save/DataManager.h"
#include "tools/playtest/phone/BoardCheck.h"
#include "tools/playtest/phone/Popups.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/phone/Sight.h"
#include "tools/playtest/players/ChainSearch.h"
#include "tools/playtest/players/LevelPlay.h"
#include "tools/playtest/players/Menus.h"
#include "tools/playtest/players/Monkey.h"

namespace {

bool IsInALevel() { return Shortcuts::HasArrived("GameScene") && !GameManager::Instance->isGameFinished; }

}  // namespace

Vec2 Monkey::Anywhere() {
  // A little past the picture, as a finger can go past the window's edge.
  const Vec2 picture(phone_.screenSize.y * kDesignSize.x / kDesignSize.y, phone_.screenSize.y);
  return phone_.screenSize / 2.0f + picture * Vec2{random_.Range(-0.52f, 0.52f), random_.Range(-0.52f, 0.52f)};
}

Vec2 Monkey::AnyButton() {
  std::vector<Node> buttons = Popups::Buttons();
  if (Popups::Open(PanelPopupType::MagicHat)) {
    for (const auto& card : MagicCardManager::Instance->cardControllers) buttons.emplace_back(card->Object());
  }
  if (buttons.empty()) return Anywhere();
  const Node button = AnyOf(buttons);
  Note(button->name);
  return Sight::PositionOf(button);
}

// Mostly too short for the game to finish what it has begun.
void Monkey::Pause() { phone_.Advance(AnyOf(std::array{0.0f, 0.05f, 0.2f, 0.5f, 0.5f, 1.5f})); }

void Monkey::PressButtons() {
  for (int presses = random_.Range(1, 6); presses > 0; --presses) {
    const Vec2 button = AnyButton();
    do phone_.Tap(button);
    while (Chance(0.2f));
    Pause();
  }
}

// One finger holds its button while another taps. It is lifted on whatever that has led to, or in the very same frame.
void Monkey::PressTwoAtOnce() {
  Note("two at once");
  const Vec2 held = Chance(0.7f) ? AnyButton() : Anywhere();
  phone_.Press(held, 1);
  if (Chance(0.4f)) {
    const Vec2 other = AnyButton();
    phone_.Press(other);
    Input::Feed({InputEvent::Kind::Up, 0, other});
  } else {
    PressButtons();
  }
  phone_.Lift(held, 1);
}

// Up to three fingers land, wander and lift in any order.
void Monkey::Scribble() {
  Note("scribble");
  std::map<int, Vec2> down;
  const int fingers = random_.Range(1, 4);
  for (int steps = random_.Range(2, 30); steps > 0; --steps) {
    const int finger = random_.Range(0, fingers);
    if (!down.contains(finger)) {
      phone_.Press(
          down[finger] = Chance(Popups::Open(PanelPopupType::MagicHat) ? 0.7f : 0.15f) ? AnyButton() : Anywhere(),
          finger);
    } else if (Chance(0.3f)) {
      phone_.Lift(down.extract(finger).mapped(), finger);
    } else {
      const Vec2 toward = Anywhere();
      phone_.MoveTo(down[finger] = Lerp(down[finger], toward, random_.Value()), finger);
    }
    if (Chance(0.1f)) Pause();
  }
  for (const auto& [finger, position] : down) phone_.Lift(position, finger);
}

// While the cards and the board are still on the move.
void Monkey::Meddle() {
  Pause();
  (this->*AnyOf(std::array{&Monkey::PressButtons, &Monkey::PressTwoAtOnce, &Monkey::Scribble}))();
}

void Monkey::Play() {
  if (IsInALevel()) {
    Chance(0.25f) ? ServeAnything() : PlayMoves();
  } else if (Chance(0.4f)) {
    EnterALevel();
  }
}

// As fast as the game will take it, which soon uses up the orders.
void Monkey::ServeAnything() {
  Note("serve anything");
  for (int tries = AnyOf(std::array{5, 80}); tries > 0 && IsInALevel(); --tries) {
    if (Popups::Open(PanelPopupType::ExtraOrder)) return PressButtons();
    if (!GridCreateHandler::Instance->IsGridReady()) return;
    const BoardView view = BoardView::Look();
    std::vector<Vec2> path;
    for (const int cell : ChainSearch::Any(view, random_.Range(1, view.longest + 1), random_)) {
      path.push_back(view.cells[cell].screen);
    }
    if (!path.empty() && !view.cards.empty()) {
      const Vec2 card = Sight::PositionOf(AnyOf(view.cards).button);
      phone_.Drag(path);
      phone_.Tap(card);
    }
    Pause();
  }
}

void Monkey::EnterALevel() {
  GoToMap();
  const int reached = std::min(DataManager::User().ReachedLevel(), MapManager::kLastPlayableLevel);
  const int reachedInEvent =
      std::clamp(static_cast<int>(GameEventManager::Scores().size()), 1, GameEventManager::kValentinesLevelCount);
  const LevelName level = Chance(0.2f) && Sight::IsShown(Scenes::Root()->Find("Button Event"))
                              ? LevelName{GameType::Event, reachedInEvent}
                              : LevelName{GameType::Main, Chance(0.6f) ? reached : random_.Range(1, reached + 1)};
  Note("enter level " + level.Text());
  if (!Menus::PressLevel(phone_, level)) return;
  // Without a heart, whatever is pressed on its popup.
  if (Popups::Await(phone_, PanelPopupType::Heart, 0.5f)) return PressButtons();
  for (const char* support : {"Support Joker", "Support Bomb"}) {
    if (Chance(0.2f)) phone_.Tap(Scenes::Root()->Find(support), 1);
  }
  if (!Menus::StartLevel(phone_)) return GoToMap();
  if (Chance(0.5f)) Meddle();
  PlayMoves();
}

// Stops short of any popup that the moves lead to, which is then there to be fumbled with.
void Monkey::PlayMoves() {
  LevelPlay play(phone_, Chance(0.5f) ? careful_ : casual_);
  const int moves = AnyOf(std::array{1, 1, 2, 4, 8, 40});
  Note(fmt::format("play {}", moves));
  for (int move = 1, tries = 0; Menus::GoToBoard(phone_);) {
    const LevelPlay::Ending ending = play.PlayMove();
    // An answer to an earlier touch may have covered the board since, so it gets a second look.
    if (ending == LevelPlay::Ending::Stuck && IsInALevel()) {
      if (++tries == 2) throw Failure{.isStuck = true, .what = "the level can be neither played on nor ended"};
      LetTheStoreAnswer();
      continue;
    }
    tries = 0;
    if (ending != LevelPlay::Ending::None || move++ == moves) return;
    if (Chance(0.4f)) Meddle();
    phone_.WaitUntil([] { return !IsInALevel() || BoardCheck::IsAtRest(); }, 4);
    if (Chance(0.4f)) Meddle();
    if (Popups::Open(PanelPopupType::ExtraOrder)) return;
  }
}
