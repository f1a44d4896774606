/*
 * Drives a level through the game scene by writing a generated level file, opening it and making
 * moves as a player would. A serve waits until the level takes input, drags along row 0 of the
 * grid, taps a card and then lets the serve play out. The static readers go straight to the
 * managers' instances, so they need an open level. A failed ASSERT leaves just the helper that
 * holds it, as is usual in GoogleTest.
 */
#pragma once

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/EnumNames.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/board/grid/GridManager.h"
#include "game/board/tile/TileController.h"
#include "game/foundation/panels/PanelManager.h"
#include "game/level/cards/OrderController.h"
#include "game/level/flow/GameManager.h"
#include "game/level/orders/OrderManager.h"
#include "game/level/score/ScoreManager.h"
#include "game/level/targets/LevelTargetController.h"
#include "game/level/targets/LevelTargetManager.h"
#include "game/playerdata/PlayerPrefKey.h"
#include "tests/support/ServicesTest.h"

// A level in the real game scene, played by touches. Its board is all meat and refills with meat, so a skewer of any
// length can always be made, and an order for anything else can only be served wrongly.
class LevelTest : public ServicesTest {
 protected:
  using Orders = std::vector<std::string>;
  using Popup = PanelPopupType;

  // It has no tutorial.
  static constexpr int kLevel = 30;
  // For a food, and for a mistake.
  static constexpr int kPoints = 20;

  static std::string Board(const Orders& orders, const std::string& settings = {}) {
    // Doubled braces print as single ones. The settings land in front of "grid", so they must be
    // empty or end with a comma. The join supplies the inner quotes: orders a and b become ["a",
    // "b"].
    return fmt::format(R"({{{} "grid": ["m m m m m m m", "m m m m m m m"], "patience": 99, "orders": ["{}"]}})",
                       settings, fmt::join(orders, R"(", ")"));
  }
  static std::string FirstBoard(const Orders& orders, int meatGoal) {
    return Board(orders,
                 fmt::format(R"("spawn": {{"meat": 1}}, "goals": {{"meat": {}}}, "stars": [40, 100, 400],)", meatGoal));
  }
  void Open(const Orders& orders, int meatGoal = 99, int level = kLevel) {
    // The file has to be in place before the level opens. Level 30 is written to levels/30-1.json.
    phone.WriteContent(fmt::format("levels/{}-1.json", level), FirstBoard(orders, meatGoal));
    Shortcuts::OpenLevel(phone, level);
    WaitForInput();
  }

  static GameManager& Level() { return *GameManager::Instance; }
  static OrderManager& Queue() { return *OrderManager::Instance; }
  static Ref<OrderController> Card(size_t index) { return Queue().listOrderController.at(index); }
  static int Score() { return ScoreManager::Instance->GetScore(); }
  static int Hearts() { return DataManager::Record().heart; }
  static bool IsRunningFlagSet() { return Prefs::GetInt(PlayerPrefKey::QUIT_WHILE_PLAYING) == 1; }
  static std::vector<int> Patience() {
    std::vector<int> patience;
    for (const auto& card : Queue().listOrderController) patience.push_back(card->orderData.health);
    return patience;
  }

  void WaitForInput() {
    // The instance is tested first because Level() dereferences it, and the wait can begin before
    // the scene has made one.
    ASSERT_TRUE(
        phone.WaitUntil([] { return GameManager::Instance && Level().isGameStarted && Level().isInteractive; }));
  }
  void WaitFor(Popup type) {
    ASSERT_TRUE(phone.WaitUntil([&] { return IsOpen(type); })) << EnumName(type);
  }
  void Rest() {
    ASSERT_TRUE(phone.WaitUntil([] { return !Queue().IsServing(); }));
    phone.Frames(3);
  }

  void Thread(int foods) {
    // Three foods give a drag through (0,0), (1,0) and (2,0). The board has seven columns.
    std::vector<Vec2> path;
    for (int x = 0; x < foods; ++x)
      path.push_back(Sight::PositionOf(GridManager::Instance->TileController(x, 0)->Object()));
    phone.Drag(path);
  }
  void Send(int foods, size_t card = 0) {
    WaitForInput();
    Thread(foods);
    ASSERT_TRUE(phone.Tap(Card(card)->Object()));
  }
  void Serve(int foods, size_t card = 0) {
    Send(foods, card);
    Rest();
  }

  void TapText(const std::string& key) { ASSERT_TRUE(phone.TapText(key)) << key; }
  void TapClose(Popup type) {
    ASSERT_TRUE(phone.Tap(PanelManager::Instance->ReachPopupPanel(type)->Object()->Find("Close")));
  }
  void AskToLeave() {
    ASSERT_TRUE(phone.Tap(Level().settingsButton->Object()));
    TapText("Settings_Quit");
  }
  void TryAgain() {
    // WaitForInput looks at whichever manager is current, so this first waits for the reference to
    // the old one to go null. Otherwise the old level could answer for the new one.
    const Ref<GameManager> before = GameManager::Instance;
    TapText("Level_TryAgain");
    ASSERT_TRUE(phone.WaitUntil([&] { return !before; }));
    WaitForInput();
  }
};
