/*
 * Drives the game on a simulated phone for the scripts and writes numbered pictures of what it
 * shows. Waits and touches give up after a set patience and then throw through Require, so a walk
 * ends at the first step that cannot be done. Texts that overflow are collected while the walk
 * goes on. Menus and levels are reached by shortcuts and by writing to the save record, after
 * which the menu is loaded again to show the new values.
 */
#include "tools/playtest/commands/screens/Tour.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/loading/SceneTransitionManager.h"
#include "game/level/cards/OrderController.h"
#include "game/level/data/GeneralEventData.h"
#include "game/level/data/LevelManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/playerdata/goods/Wallet.h"
#include "game/playerdata/save/DataManager.h"
#include "tools/playtest/phone/Popups.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/phone/Sight.h"
#include "tools/playtest/players/LevelPlay.h"

namespace {

// The first gives a panel time to finish coming in before its picture. The second is the longest
// that a single wait may last.
constexpr float kEntranceSeconds = 1.2f, kPatienceSeconds = 30;

void Require(bool done, const std::string& what) {
  if (!done) throw std::runtime_error("could not " + what);
}

// Finds the first node of this name that can be tapped. If none can, it is the last one shown, and
// null if none is shown. Of a covered A, a free B and a free C it returns B, since a tappable find
// is not replaced.
Node LastShown(const std::string& name) {
  Node found;
  for (const Node& root : Scenes::Roots()) {
    root->Walk([&](SceneObject& each) {
      if (each.name == name && Sight::IsShown(&each) && !Sight::CanTap(found)) found = &each;
    });
  }
  return found;
}

// Best scores for the levels before `reachedLevel` that earn three stars, two, three, one, and so on.
std::vector<int> MixedScores(int reachedLevel, GameType type) {
  std::vector<int> scores(reachedLevel);
  for (int level = 1; level < reachedLevel; ++level) {
    const auto data = LevelManager::GetCurrentLevelData(level, 1, type, kValentinesEvent);
    // Level 1 gets the score for three stars, 2 for two, 3 for three and 4 for one, then 5 begins
    // again. A level without data gets 1000. Index 0 stays 0, so that the index is the level.
    scores[level] = data ? std::array{data->star1, data->star3, data->star2, data->star3}[level % 4] : 1000;
  }
  return scores;
}

}  // namespace

Tour::Tour(std::filesystem::path folder, std::string name) : folder_(std::move(folder)), name_(std::move(name)) {
  phone.frameSeconds = 1.0f / 30;
  phone.services.account = "Deniz Aydın";
}

void Tour::Snap(const std::string& picture) {
  // The number is raised first and padded to two digits, so files sort in the order they were
  // taken: level-win_01_goals.png comes before level-win_02_under-way.png.
  phone.Screenshot(folder_ / fmt::format("{}_{:02}_{}.png", name_, ++pictures_, picture));
  for (const Ref<Label>& label : Sight::Labels()) {
    if (label->Overflows()) overflows_.insert(fmt::format("\"{}\" overflows in {}", label->Text(), picture));
  }
}

void Tour::Shot(const std::string& picture) {
  phone.Advance(kEntranceSeconds);
  Snap(picture);
}

void Tour::Shot(const std::string& picture, const Screen& screen) {
  Await(screen);
  phone.Advance(kEntranceSeconds);
  // Asks again because the screen may have closed during the entrance; the picture would then show
  // something else under its name.
  Await(screen);
  Snap(picture);
}

void Tour::ShotsDownTheList(const std::string& picture) {
  constexpr int kMostScreenfuls = 12, kFramesHeldStill = 12;
  Shot(picture);
  const Vec2 middle = phone.screenSize / 2.0f, reach(0, phone.screenSize.y / 4);
  // The list is found by what a finger in the middle would touch, so nothing else may lie over it
  // there.
  const Node touched = HitTest::At(middle);
  const Ref<ScrollView> list = touched ? touched->GetInParents<ScrollView>() : Ref<ScrollView>();
  Require(list && list->vertical, "find the list of " + picture);
  // The position falls to 0 at the end of the list, and the small margin allows for rounding. A
  // list that fits on one screen has to report 0 too, or be dragged in vain. With the first
  // picture, at most 12 are taken before the walk fails.
  for (int screenfuls = 1; list->NormalizedPosition().y > 0.01f; ++screenfuls) {
    Require(screenfuls < kMostScreenfuls, "come to the end of " + picture);
    phone.Press(middle + reach);
    // The finger goes from one quarter of the height on one side of the middle to 1.2 quarters on
    // the other, 55 percent of the screen in all: 1100 pixels of 2000. Pictures therefore overlap.
    for (const float step : {0.8f, 0.0f, -1.2f}) phone.MoveTo(middle + step * reach);
    // Twelve frames at 30 a second are 0.4 seconds of rest, so that lifting the finger does not
    // fling the list onward.
    phone.Frames(kFramesHeldStill);
    phone.Lift(middle - 1.2f * reach);
    Shot(picture);
  }
}

void Tour::Await(const std::string& what, const std::function<bool()>& condition) {
  Require(phone.WaitUntil(condition, kPatienceSeconds), "reach " + what);
}

void Tour::Await(const Screen& screen) {
  std::visit(
      [&]<class Kind>(const Kind& each) {
        // An enum names a panel, which is awaited until it is open; the other kind is a text key,
        // awaited until it shows.
        if constexpr (std::is_enum_v<Kind>) {
          Await(EnumName(each), [&] { return static_cast<bool>(Popups::Open(each)); });
        } else {
          Await(each, [&] { return Sight::ShowsKey(each); });
        }
      },
      screen);
}

void Tour::Tap(const std::string& name, const std::string& part) {
  Await(name, [&] { return static_cast<bool>(LastShown(name)); });
  // Looked up again after the wait, which keeps no node. The tap then has a patience of its own,
  // so a node that is shown but covered gets time to come free.
  Tap(part.empty() ? LastShown(name) : LastShown(name)->Find(part));
}

void Tour::Tap(const Node& node) { Require(phone.Tap(node, kPatienceSeconds), "tap " + node->name); }

void Tour::TapText(const std::string& key) { Require(phone.TapText(key, kPatienceSeconds), "tap " + key); }

void Tour::Close(PanelPopupType popup) { Require(Popups::Tap(phone, popup, "Close"), "close " + EnumName(popup)); }

void Tour::OpenMenu(int reachedLevel) {
  constexpr int kFirstLevelWithEvent = 5, kReachedEventLevel = 4, kCoins = 1250;
  // The game must be running before its wallet and record can be written, and the menu is loaded
  // again afterwards because it was built from the old values.
  Shortcuts::OpenMenu(phone, reachedLevel);
  Wallet::SetCoin(kCoins);
  DataManager::Record().userLevelScore = MixedScores(reachedLevel, GameType::Main);
  if (reachedLevel >= kFirstLevelWithEvent) {
    DataManager::Record().eventScores = {{kValentinesEvent, MixedScores(kReachedEventLevel, GameType::Event)}};
  }
  ReloadMenu();
}

void Tour::ReloadMenu() {
  SceneTransitionManager::Instance->Transition(TransitionStates::GameToMain);
  Shortcuts::WaitForScene(phone, "MainMenu");
}

void Tour::OpenLevel(int level, GameType type) {
  // A menu that is already open is kept, along with whatever the script has set up in it.
  if (!phone.IsRunning() || !Shortcuts::HasArrived("MainMenu")) OpenMenu(level);
  Shortcuts::OpenLevel(phone, level, type);
  AwaitTurn();
}

void Tour::AwaitTurn() {
  Await("the player's turn", [] { return LevelPlay::IsMyTurn() && !OrderManager::Instance->IsServing(); });
}

Vec2 Tour::CellOnScreen(Vec2 cell) { return Sight::PositionOf(GridManager::Instance->GetTile(cell)->Object()); }

void Tour::Thread(std::vector<Vec2> cells) {
  AwaitTurn();
  // Replaces each cell with its place on the screen, after the wait above, when the tiles are at
  // rest.
  std::ranges::transform(cells, cells.begin(), CellOnScreen);
  phone.Drag(cells);
  // A cell that the drag could not join leaves the selection shorter than the path, which shows
  // that the board is not the one the script expects.
  Require(GridManager::Instance->selectedTileList.size() == cells.size(), "thread the skewer");
}

void Tour::TapCard(size_t index) { Tap(OrderManager::Instance->listOrderController.at(index)->orderButton->Object()); }

void Tour::PlayMoves(int count) {
  // The phone's seed also seeds the player, so a script makes the same choices on each run.
  Player player(Player::Kind::Careful, phone.config.seed);
  LevelPlay play(phone, player);
  // An ending counts as a failure here, so the count must stop short of the move that wins or
  // loses the level.
  for (int move = 0; move < count; ++move) Require(play.PlayMove() == LevelPlay::Ending::None, "make a move");
}

void Tour::Win() {
  Player player(Player::Kind::Careful, phone.config.seed);
  // Plays on from the board as it stands, so moves made earlier count.
  Require(LevelPlay(phone, player).PlayToEnd() == LevelPlay::Ending::Won, "win the level");
}
