#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/ui/Button.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/level/cards/OrderController.h"
#include "game/level/orders/OrderManager.h"
#include "tests/support/GameTest.h"
#include "tools/playtest/phone/BoardCheck.h"
#include "tools/playtest/phone/Shortcuts.h"
#include "tools/playtest/phone/Sight.h"

// A small drawn board in the real game scene, played by touches. Whenever a helper waits for input to return, it also
// checks that every cell looks like what it is.
class BoardTest : public GameTest {
 protected:
  using Rows = std::vector<std::string>;
  using Cells = std::vector<Vec2>;

  // Past every unlock, and without a tutorial.
  static constexpr int kLevel = 30;

  // The rest of the level file. The customers never lose patience, and the goal is out of reach.
  struct Rules {
    std::vector<std::string> orders{"2 meat"};
    std::string spawn = R"({"lettuce": 1})";
    std::string skewer = "[2, 8]";
    std::string goal = "meat";
    int orderRepeats = 12;
  };

  void Write(const Rows& grid, const Rules& rules, int level = kLevel) {
    std::vector<std::string> orders;
    for (int i = 0; i < rules.orderRepeats; ++i) orders.insert(orders.end(), rules.orders.begin(), rules.orders.end());
    phone.WriteContent(
        fmt::format("levels/{}-1.json", level),
        fmt::format(
            R"({{"grid": ["{}"], "spawn": {}, "skewer": {}, "goals": {{"{}": 999}}, "patience": 99, "orders": ["{}"]}})",
            fmt::join(grid, R"(", ")"), rules.spawn, rules.skewer, rules.goal, fmt::join(orders, R"(", ")")));
  }
  void Open(const Rows& grid) { Open(grid, {}); }
  void Open(const Rows& grid, const Rules& rules) {
    Write(grid, rules);
    Shortcuts::OpenLevel(phone, kLevel);
    Settle();
  }

  void Settle() {
    ASSERT_TRUE(phone.WaitUntil(BoardCheck::IsAtRest)) << "input never came back";
    EXPECT_THAT(BoardCheck::Faults(), testing::IsEmpty());
  }

  static Tile At(Vec2 cell) { return GridManager::Instance->GetTile(cell); }
  static Vec2 Screen(Vec2 cell) { return Sight::PositionOf(At(cell)->Object()); }
  static Rows Board() { return BoardCheck::Rows(); }
  static Cells Chain() {
    Cells cells;
    for (const Tile& tile : GridManager::Instance->selectedTileList) cells.push_back(tile->coordinate);
    return cells;
  }
  static Ref<OrderController> Card(size_t index = 0) { return OrderManager::Instance->listOrderController.at(index); }

  void Tap(Vec2 cell) { phone.Tap(Screen(cell)); }
  void Drag(Cells cells) {
    std::ranges::transform(cells, cells.begin(), Screen);
    phone.Drag(cells);
  }
  // Threads the cells and presses the top card.
  void Send(const Cells& cells) {
    Drag(cells);
    ASSERT_EQ(Chain(), cells);
    phone.WaitUntil([] { return !OrderManager::Instance->IsServing(); });
    ASSERT_TRUE(phone.Tap(Card()->orderButton->Object()));
  }
  void Serve(const Cells& cells) {
    Send(cells);
    Settle();
  }
};
